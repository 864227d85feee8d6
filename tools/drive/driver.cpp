#include "drive/driver.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "engine/core/log.h"
#include "engine/draw/display.h"
#include "engine/draw/frame_target.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "platform/sdl/window.h"

namespace qf::drive {
namespace {

constexpr double kTapSeconds = 0.05;
constexpr int kDragFrames = 15;

platform::Instant ParseLocalTime(const std::string& text) {
  using namespace std::chrono;
  int y = 0, h = 0, m = 0, s = 0;
  unsigned mo = 0, d = 0;
  const bool complete = std::sscanf(text.c_str(), "%4d-%2u-%2uT%2d:%2d:%2d", &y, &mo, &d, &h, &m, &s) == 6;
  const year_month_day date{year(y), month(mo), day(d)};
  if (!complete || !date.ok()) throw Failure(text + " is not a time like 2025-03-10T12:00:00");
  return platform::DeviceClock::FromLocal(local_days(date) + hours(h) + minutes(m) + seconds(s));
}

}  // namespace

struct Driver::Graphics {
  platform::Window window{{.size = {64, 64}, .offscreen = true}};
  Renderer renderer;
  /// Stands for the window while frames are measured.
  FrameTarget screen;
};

Driver::Driver(DriverOptions options) : options_(std::move(options)) {}

Driver::~Driver() = default;

app::Application& Driver::Game() {
  if (!game_) {
    disk_ = std::make_shared<Disk>(options_.dataFolder);
    game_ = std::make_unique<app::Application>(app::ApplicationDef{
        .platform = {.dataFolder = options_.dataFolder,
                     .virtualStart = options_.now.empty() ? closedAt_ : ParseLocalTime(options_.now),
                     .settings = platform::Settings::FromBuildAndEnvironment(),
                     .files = disk_},
        .engine = {.assetOverlays = options_.overlays, .seed = options_.seed},
        .screenSize = options_.size,
        .safeArea = options_.safeArea});
    Display::Current().capture = [this] { return Capture(); };
  }
  return *game_;
}

Disk& Driver::DataDisk() {
  Game();
  return *disk_;
}

DriverOptions& Driver::Options() {
  if (game_) throw Failure("this line belongs at the top of the script, or straight after a restart");
  return options_;
}

void Driver::RequireNotStarted() {
  if (Game().HasStarted()) throw Failure("this line belongs before the first frame");
}

void Driver::Restart() {
  Game();
  closedAt_ = platform::Platform::Current().Clock().UtcNow();
  options_.now.clear();
  ++options_.seed;
  graphics_.reset();
  game_.reset();
}

void Driver::RunFrame() { RunFrameAfter({}); }

void Driver::RunFrameAfter(const std::function<void()>& work) {
  if (!measuredList_) {
    if (work) work();
    return Game().RunFrame();
  }
  const auto milliseconds = [](clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  };
  std::swap(measuredList_, lastMeasuredList_);
  const double start = milliseconds(CLOCK_THREAD_CPUTIME_ID), wallStart = milliseconds(CLOCK_MONOTONIC);
  if (work) work();
  Game().RunFrame();
  measuredList_->Build(Scene::Current());
  costs_.milliseconds.push_back(milliseconds(CLOCK_THREAD_CPUTIME_ID) - start);
  // A list like the last keeps its counts.
  if (*measuredList_ == *lastMeasuredList_) return;
  ++costs_.changed;
  // A rehearsal runs in a forked copy of the process, which has the GL context but not its threads.
  if (getpid() != measuringProcess_) return;
  if (!graphics_) graphics_ = std::make_unique<Graphics>();
  graphics_->screen.Bind(options_.size);
  // The picture off screen keeps what it shows, as a window that can show parts of its picture does: it is painted in
  // place.
  const bool isDrawn = graphics_->renderer.Present(*measuredList_, *lastMeasuredList_, options_.size, false, true);
  const double drawn = milliseconds(CLOCK_THREAD_CPUTIME_ID) - start;
  if (drawn > costs_.worstDrawnMilliseconds) {
    costs_.worstDrawnMilliseconds = drawn;
    costs_.worstDrawnAt = opened_;
  }
  glFinish();
  costs_.worstDrawnWallMilliseconds =
      std::max(costs_.worstDrawnWallMilliseconds, milliseconds(CLOCK_MONOTONIC) - wallStart);
  // Counted after the times, which they would otherwise add to.
  costs_.batches = measuredList_->Batches().size();
  costs_.drawCalls = measuredList_->DrawCalls();
  // A frame that waits for its pages or letters is drawn in a later one, over the picture last drawn, as a window's is:
  // the next frame's list is compared with that picture's.
  if (!isDrawn) std::swap(measuredList_, lastMeasuredList_);
}

void Driver::Measure(bool on) {
  measuredList_ = on ? std::make_unique<DrawList>() : nullptr;
  measuringProcess_ = getpid();
  lastMeasuredList_ = on ? std::make_unique<DrawList>() : nullptr;
  costs_ = {};
  if (!on || !Game().HasStarted()) return;
  // The picture off screen starts as what is on screen, as a window's would, and the first frame measured is painted
  // over it.
  lastMeasuredList_->Build(Scene::Current());
  if (!graphics_) graphics_ = std::make_unique<Graphics>();
  graphics_->screen.Bind(options_.size);
  // It waits for its pages and letters, which the renderer does for half a second at most.
  while (!graphics_->renderer.Present(*lastMeasuredList_, DrawList{}, options_.size, false, true)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void Driver::RunFor(double seconds) {
  for (auto frames = std::llround(seconds / Engine::kFrameTime); frames > 0; --frames) RunFrame();
}

void Driver::RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
  if (!Game().HasStarted()) RunFrame();
  for (double waited = 0; !condition(); waited += Engine::kFrameTime) {
    if (waited >= seconds) throw Failure(fmt::format("gave up waiting for {} after {} s", what, seconds));
    RunFrame();
  }
}

void Driver::Tap(Vec2 point) { Hold(point, kTapSeconds); }

void Driver::Hold(Vec2 point, double seconds) {
  Game();
  Input::Current().PointerDown(point);
  RunFor(std::max(seconds, Engine::kFrameTime));
  Input::Current().PointerUp(point);
  RunFrame();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Game();
  Input::Current().PointerDown(from);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    RunFrame();
    Input::Current().PointerMove(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
  }
  RunFrame();
  Input::Current().PointerUp(to);
  RunFrame();
}

void Driver::Shot(const std::string& file) {
  if (!Game().HasStarted()) RunFrame();
  if (!SavePng(Capture(), file)) throw Failure("cannot write " + file);
}

Bitmap Driver::Capture() {
  if (!graphics_) graphics_ = std::make_unique<Graphics>();
  DrawList list;
  list.Build(Scene::Current());
  return graphics_->renderer.Capture(list, options_.size);
}

void Driver::Print(std::string_view line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

void Driver::RequireNoErrors() const {
  for (const std::string& error : log::Errors()) {
    const auto allows = [&](const std::string& text) { return error.find(text) != std::string::npos; };
    if (std::none_of(allowedErrors_.begin(), allowedErrors_.end(), allows)) throw Failure("the game logged: " + error);
  }
}

}  // namespace qf::drive
