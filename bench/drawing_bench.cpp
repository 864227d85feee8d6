#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <utility>

#include "allocation_count.h"
#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/page_file.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace qf {
namespace {

// A frame's update, its draw list and the comparison with the last one. The aim is 0.5 ms and no allocation.
void FrameOf2000SpritesAnd200Tweens(benchmark::State& state) {
  Engine engine;
  Random random;
  for (int i = 0; i < 2000; ++i) {
    Node& node = Scene::World().CreateChild("Sprite");
    node.SetPosition(random.InsideUnitCircle() * 5);
    auto& sprite = node.Add<SpriteRenderer>();
    sprite.SetSprite(i % 2 == 0 ? "icons/star" : "kit/sparkle");
    sprite.SetSortingOrder(random.Range(0, 100));
    if (i % 10 == 0) tween::Move(node, {}, 1).Loops(-1, LoopType::Yoyo);
  }

  DrawList list, previous;
  const auto frame = [&] {
    engine.RunFrame();
    std::swap(list, previous);
    list.Build(Scene::Current());
    benchmark::DoNotOptimize(list == previous);
  };
  // Long enough for both lists to reach their full size.
  for (int i = 0; i < 120; ++i) frame();

  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    frame();
    allocations += AllocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["batches"] = static_cast<double>(list.Batches().size());
  state.counters["draw calls"] = list.DrawCalls();
}
BENCHMARK(FrameOf2000SpritesAnd200Tweens)->Unit(benchmark::kMicrosecond);

// What a worker does when a frame first needs the loading screen's largest page (3.9 million texels): whole, and for a
// window half the canvas's width, which leaves out the finest level.
void ReadTheLargestPageOfTheLoadingScreen(benchmark::State& state) {
  const Engine engine;
  const std::optional<std::string> file = Assets::Get().Locate("atlases/kit-0.page");
  if (!file) return state.SkipWithError("the atlases are not built");
  for (auto _ : state) benchmark::DoNotOptimize(ReadPageFile(*file, static_cast<int>(state.range(0))));
}
BENCHMARK(ReadTheLargestPageOfTheLoadingScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qf
