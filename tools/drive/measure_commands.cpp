// What a frame costs and what the process holds, and pages opened and hidden by name, for `make bench`.
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "drive/driver.h"
#include "ui/elements/base_ui_element.h"
#include "ui/ui_manager.h"

namespace qf::drive {
namespace {

const Command kMeasure("measure",
                       [](Driver& driver, Arguments& arguments) { driver.Measure(!arguments.Accept("off")); });

const Command kPrintFrames("print frames", [](Driver& driver, Arguments&) {
  Driver::FrameCosts costs = driver.TakeFrameCosts();
  std::vector<double>& ms = costs.milliseconds;
  if (ms.empty()) throw Failure("no frame was measured: start with `measure`");
  std::ranges::sort(ms);
  const auto at = [&](std::size_t percent) { return ms[(ms.size() - 1) * percent / 100]; };
  Driver::Print(
      fmt::format(R"({{"frames":{},"p50_ms":{:.3f},"p99_ms":{:.3f},"max_ms":{:.3f},"draw_calls":{},"changed":{},)"
                  R"("worst_drawn_ms":{:.1f},"worst_drawn_wall_ms":{:.1f}}})",
                  ms.size(), at(50), at(99), ms.back(), costs.drawCalls, costs.changed, costs.worstDrawnMilliseconds,
                  costs.worstDrawnWallMilliseconds));
});

const Command kPrintMemory("print memory", [](Driver&, Arguments&) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with("VmRSS:")) continue;
    const double kib = std::stod(line.substr(line.find_first_of("0123456789")));
    return Driver::Print(fmt::format(R"({{"rss_mib":{:.1f}}})", kib / 1024));
  }
  throw Failure("the process's memory cannot be read");
});

// Opens a page by its class, with no data of its own, as the game would with nothing to show.
ui::UIType ReadKind(Arguments& arguments) {
  if (arguments.Accept("popup")) return ui::UIType::Popup;
  if (arguments.Accept("screen")) return ui::UIType::Screen;
  if (arguments.Accept("scroll")) return ui::UIType::ScrollScreen;
  throw Failure("expected popup, screen or scroll");
}

const Command kShow("show", [](Driver& driver, Arguments& arguments) {
  driver.Game();
  const ui::UIType kind = ReadKind(arguments);
  const std::string name = arguments.Word();
  ui::BaseUIManager* manager = ui::BaseUIManager::Instance();
  if (!manager) throw Failure("the game has no pages yet");
  bool isShown = true;
  driver.RunFrameAfter([&] {
    if (kind == ui::UIType::ScrollScreen) {
      manager->ShowScrollScreen(name, {}, false, {});
    } else {
      isShown = manager->Show(kind, name, {}, false) != nullptr;
    }
  });
  if (!isShown) throw Failure("there is no page " + name);
});

// Hides a page whatever its own buttons allow, and runs the frames of its leaving.
const Command kHide("hide", [](Driver& driver, Arguments& arguments) {
  driver.Game();
  const ui::UIType kind = ReadKind(arguments);
  const std::string name = arguments.Word();
  ui::BaseUIManager* manager = ui::BaseUIManager::Instance();
  ui::BaseUIElement* element = manager ? manager->GetExist(kind, name) : nullptr;
  if (!element) throw Failure("there is no page " + name);
  driver.RunFrameAfter([&] { element->Hide(); });
  driver.RunFor(1);
});

}  // namespace
}  // namespace qf::drive
