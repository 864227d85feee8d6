#include "app/window_loop.h"

#include <chrono>
#include <random>
#include <thread>

#include "app/application.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/draw/display.h"
#include "engine/draw/renderer.h"
#include "engine/scene/scene.h"
#include "platform/lifecycle.h"
#include "platform/sdl/mixer.h"

namespace qf::app {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// In the background only events matter, and they end the wait at once.
constexpr double kBackgroundWait = 0.5;
// A drawn frame sleeps a little less, so that where there is a vertical sync it sets the pace, and not our sleep.
constexpr double kDrawnFrameShare = 0.97;

Seconds FrameLength(bool wasDrawn, bool waitsForSync) {
  const Display& display = Display::Current();
  // Nothing moves, so there is no need to look more often than usual.
  if (!wasDrawn) return Seconds(Engine::kFrameTime);
  if (display.targetFrameRate <= 0) return {};
  return Seconds((waitsForSync && display.vSyncCount > 0 ? kDrawnFrameShare : 1) / display.targetFrameRate);
}

/// Draws a frame only when it would differ from the one on screen.
class Presenter {
 public:
  explicit Presenter(platform::Window& window) : window_(window) {}

  bool Present() {
    if (!window_.IsVisible() || !HasChanged()) {
      renderer_.Rest();
      return false;
    }
    // A frame whose pages are still being read is drawn in a later one. Where the window can show parts of its
    // picture, only the changes are painted and shown: with software GL, copying a whole picture costs about as much
    // as painting it.
    const bool showsParts = window_.ShowsParts();
    if (!renderer_.Present(next_, shown_, window_.PixelSize(), repaint_, showsParts)) return false;
    repaint_ = false;
    std::swap(next_, shown_);
    showsParts ? window_.PresentParts(renderer_.PaintedPixels()) : window_.Present(Display::Current().vSyncCount);
    return true;
  }

  /// Whether a drawn frame waits for the screen's refresh: showing parts does not.
  bool WaitsForSync() const { return !window_.ShowsParts(); }

  /// More than the background.
  bool ShowsAnything() const { return !shown_.Batches().empty(); }

  Bitmap Capture() {
    next_.Build(Scene::Current());
    return renderer_.Capture(next_, window_.PixelSize());
  }

 private:
  /// Builds the next list, which is drawn if it differs from the one shown, or if the window asked for it.
  bool HasChanged() {
    next_.Build(Scene::Current());
    repaint_ = window_.TakeRepaintRequest() || repaint_;
    return repaint_ || next_ != shown_;
  }

  platform::Window& window_;
  Renderer renderer_;
  DrawList shown_;
  DrawList next_;
  bool repaint_ = false;
};

}  // namespace

void PlayInWindow(const platform::WindowDef& windowDef, std::string dataFolder) {
  platform::Window window(windowDef);
  const std::unique_ptr<platform::Mixer> mixer = platform::Mixer::Open();
  Application application({.platform = {.dataFolder = std::move(dataFolder),
                                        .settings = platform::Settings::FromBuildAndEnvironment(),
                                        .window = window.Hooks()},
                           .engine = {.seed = std::random_device()()},
                           .screenSize = window.PixelSize()});
  Audio::Get().SetDevice(mixer.get());
  Presenter presenter(window);
  Display::Current().targetFrameRate = std::max(window.RefreshRate(), Display::kUsualFrameRate);
  Display::Current().capture = [&] { return presenter.Capture(); };

  const platform::Lifecycle& lifecycle = platform::Platform::Current().Lifecycle();
  const auto isInBackground = [&] { return lifecycle.IsPausedBy(platform::PauseCause::Window); };
  bool hasShownAnything = false;
  for (auto lastFrame = Clock::now(); !application.WantsToQuit();) {
    const bool wasInBackground = isInBackground();
    window.PumpEvents(wasInBackground ? kBackgroundWait : 0);
    if (mixer) mixer->SetSuspended(lifecycle.IsPaused());

    const auto now = Clock::now();
    const double elapsed = Seconds(now - std::exchange(lastFrame, now)).count();
    wasInBackground ? application.Suspend(elapsed) : application.RunFrame(elapsed);
    const bool drew = presenter.Present();
    if (drew && presenter.ShowsAnything() && !std::exchange(hasShownAnything, true)) {
      log::Info("first frame drawn");
      // Reading the icon would have held up the first picture.
      if (const auto icon = Assets::Get().Locate("window_icon.png")) window.SetIcon(*icon);
    }
    std::this_thread::sleep_until(now + FrameLength(drew, presenter.WaitsForSync()));
  }
}

}  // namespace qf::app
