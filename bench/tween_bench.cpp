/*
 * Times one engine frame while 200 looping tweens of five kinds run on canvas nodes, and adds up
 * the `operator new` calls those frames make on this thread.
 */
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/draw/image.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace qf {
namespace {

Tween StartOneOfEachKindInTurn(Node& node, int index) {
  switch (index % 5) {
    case 0: return tween::Move(node, {100, 100}, 1).Ease(Ease::OutElastic);
    case 1: return tween::Fade(node.Add<Image>(), 0, 0.7f);
    case 2: return tween::ShakePosition(node, 10, 1);
    case 3: return tween::Value(node, 0, 90, 1, [&node](float degrees) { node.SetLocalRotation(degrees); });
    default:
      return tween::Sequence(node)
          .Append(tween::Scale(node, 2, 0.2f))
          .Join(tween::Rotate(node, 90, 0.3f))
          .AppendCallback([] {})
          .Append(tween::Scale(node, 1, 0.2f));
  }
}

void FrameOf200Tweens(benchmark::State& state) {
  Engine engine;
  // Indices 0 to 199 give 40 nodes of each kind, and looping forever keeps the load up however
  // many iterations run.
  for (int i = 0; i < 200; ++i) StartOneOfEachKindInTurn(Scene::Canvas().CreateChild("Node"), i).Loops(tween::kForever);
  // This second comes before the first count, so what the tweens allocate as they start stays out
  // of the total.
  engine.RunFor(1);

  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    engine.RunFrame();
    allocations += AllocationCount() - before;
  }
  // The sum over all iterations, not a mean per frame.
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(FrameOf200Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf
