#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/singleton.h"

namespace qf::inline engine {

struct EngineDef {
  /// Searched in order. The shipped assets are always searched last.
  std::vector<std::string> assetOverlays;
  std::uint64_t seed = 1;
};

/// The frame loop and the owner of every singleton. One lives at a time; it needs no window, GL or thread.
class Engine {
 public:
  /// The frame time under virtual time.
  static constexpr double kFrameTime = 1.0 / 60;

  explicit Engine(const EngineDef& def = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();

  /// One frame: scene activation, input, starts, physics, updates, animation, tasks, late updates, layout,
  /// end-of-frame tasks, destruction.
  void RunFrame(double seconds = kFrameTime);

  /// Runs frames of `kFrameTime` for that long.
  void RunFor(double seconds);

  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }

 private:
  friend void detail::AdoptSingleton(void (*)(), System*);

  void Tick(Phase phase);

  std::vector<void (*)()> singletonDestroyers_;
  std::vector<System*> systems_;
  bool quitRequested_ = false;
};

}  // namespace qf::inline engine
