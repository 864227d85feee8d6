#include "app/application.h"

#include <malloc.h>

#include <charconv>
#include <utility>

#include "app/boot.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace qf::app {

namespace {

// Pictures are decoded into large buffers that live for a moment. By default the C library raises its threshold for
// giving such buffers their own pages each time one is freed, after which they are carved from the heap, whose freed
// middle it keeps: tens of megabytes for nothing. A fixed threshold gives every one of them back.
constexpr int kOwnPagesFrom = 512 * 1024;
// By default nearly every thread gets a heap of its own, which keeps the pages freed in it: each page reader, each of
// software GL's and the sound's. Two are enough. The C library fixes how many heaps it may make when it next makes
// one, and never frees those made, so this comes first in main().
constexpr int kHeaps = 2;

}  // namespace

Application::Application(ApplicationDef def) : platform_(std::move(def.platform)), engine_(def.engine) {
  Scene::Current().SetScreen(def.screenSize, def.safeArea);
}

void ConfigureMemory() {
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
  mallopt(M_ARENA_MAX, kHeaps);
}

void Application::RunFrame(double seconds) {
  if (!std::exchange(started_, true)) StartGame();
  platform_.Pump(seconds);
  engine_.RunFrame(seconds);
}

void Application::Suspend(double seconds) {
  if (platform_.Clock().IsVirtual()) platform_.Clock().Advance(seconds);
  Time::SkipRealTime(seconds);
}

std::optional<Vec2> ParseScreenSize(std::string_view text) {
  constexpr int kLargestSide = 8192;
  const auto side = [](std::string_view digits) {
    int value = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return static_cast<float>(end == digits.data() + digits.size() && value <= kLargestSide ? value : 0);
  };
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const Vec2 size{side(text.substr(0, cross)), side(text.substr(cross + 1))};
  return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

}  // namespace qf::app
