#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/engine.h"
#include "platform/platform.h"

namespace qf::app {

struct ApplicationDef {
  platform::PlatformDef platform;
  EngineDef engine;
  /// In pixels.
  Vec2 screenSize{540, 1170};
  Insets safeArea;
};

/// One run of the game, with or without a window. Everything the game made ends with it, so another can follow.
class Application {
 public:
  explicit Application(ApplicationDef def);

  /// The first frame also starts the game; until then its files and services can be prepared.
  void RunFrame(double seconds = Engine::kFrameTime);
  /// Lets time pass on the device's clocks while the game stands still.
  void Suspend(double seconds);

  bool HasStarted() const { return started_; }
  bool WantsToQuit() const { return engine_.IsQuitRequested(); }

 private:
  platform::Platform platform_;
  Engine engine_;
  bool started_ = false;
};

/// How the C library keeps memory, set first thing in main(): pictures pass through large buffers and short threads.
void ConfigureMemory();

/// Reads "540x1170".
std::optional<Vec2> ParseScreenSize(std::string_view text);

}  // namespace qf::app
