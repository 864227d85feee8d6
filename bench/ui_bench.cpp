#include <benchmark/benchmark.h>

#include <string>

#include "engine/draw/canvas_group.h"
#include "engine/draw/draw_list.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "support/temp_folder.h"

namespace qf {
namespace {

// A list of 40 lines whose first line changes every frame, shown (1) or hidden as a UI element hides (0). Hidden, the
// frame should cost what an empty one does: no layout, no text and no drawing.
void FrameOfAChangingListOf40Lines(benchmark::State& state) {
  test::TempFolder assets;
  std::string xml = R"(<Column component="CanvasGroup" width="900" fit="height" spacing="10">)";
  for (int i = 0; i < 40; ++i) xml += R"(<Text component="SizeFitter" fit="height" text="A line of the list"/>)";
  assets.Write("List.xml", xml + "</Column>");
  Engine engine({.assetOverlays = {assets.Path()}});
  Node& list = *Instantiate("List", Scene::Canvas());
  auto& group = *list.Get<CanvasGroup>();
  const bool shown = state.range(0) != 0;
  group.SetAlpha(shown ? 1 : 0);
  group.SetBlocksTouches(shown);
  Text& first = *list.GetInChildren<Text>();

  DrawList drawn;
  int frame = 0;
  for (auto _ : state) {
    first.SetText(std::to_string(++frame) + " lines of the list and some more words to wrap");
    engine.RunFrame();
    drawn.Build(Scene::Current());
    benchmark::DoNotOptimize(drawn.Batches().size());
  }
}
BENCHMARK(FrameOfAChangingListOf40Lines)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf
