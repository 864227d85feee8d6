// What a frame costs and what the process holds, for `make bench`.
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "drive/driver.h"

namespace qf::drive {
namespace {

const Command kMeasure("measure",
                       [](Driver& driver, Arguments& arguments) { driver.Measure(!arguments.Accept("off")); });

const Command kPrintFrames("print frames", [](Driver& driver, Arguments&) {
  Driver::FrameCosts costs = driver.TakeFrameCosts();
  std::vector<double>& ms = costs.milliseconds;
  // Also guards what follows: with no frames, size() - 1 would wrap around and back() would have
  // nothing to return.
  if (ms.empty()) throw Failure("no frame was measured: start with `measure`");
  std::ranges::sort(ms);
  // Rounds down to a measured frame and needs the sorted order: with 200 frames, at(99) is index
  // 199 * 99 / 100 = 197, and at(50) is index 99.
  const auto at = [&](std::size_t percent) { return ms[(ms.size() - 1) * percent / 100]; };
  Driver::Print(
      fmt::format(R"({{"frames":{},"p50_ms":{:.3f},"p99_ms":{:.3f},"max_ms":{:.3f},"batches":{},"draw_calls":{},)"
                  R"("changed":{},)"
                  R"("worst_drawn_ms":{:.1f},"worst_drawn_wall_ms":{:.1f},"worst_drawn_at":"{}"}})",
                  ms.size(), at(50), at(99), ms.back(), costs.batches, costs.drawCalls, costs.changed,
                  costs.worstDrawnMilliseconds, costs.worstDrawnWallMilliseconds, costs.worstDrawnAt));
});

const Command kPrintMemory("print memory", [](Driver&, Arguments&) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with("VmRSS:")) continue;
    // Skips the padding after the label, and stod stops at the unit: "VmRSS:   51200 kB" gives
    // 51200, printed as 50.0.
    const double kib = std::stod(line.substr(line.find_first_of("0123456789")));
    return Driver::Print(fmt::format(R"({{"rss_mib":{:.1f}}})", kib / 1024));
  }
  // Reached when the file cannot be opened, as on a system without /proc, or has no such line.
  throw Failure("the process's memory cannot be read");
});

}  // namespace
}  // namespace qf::drive
