#pragma once

#include <cstdint>

namespace qf::inline engine {

/// The engine's clocks, in seconds. They stand still within a frame.
class Time {
 public:
  /// Game time: follows the time scale, and a stall counts as one short frame.
  static float Delta() { return state_.delta; }
  static double Now() { return state_.now; }

  static float UnscaledDelta() { return state_.unscaledDelta; }
  static double UnscaledNow() { return state_.unscaledNow; }

  /// Time since start-up with stalls and pauses counted in full.
  static double RealNow() { return state_.realNow; }

  static std::int64_t FrameCount() { return state_.frameCount; }

  static float Scale() { return state_.scale; }
  static void SetScale(float scale) { state_.scale = scale; }

  /// Moves real time only, as when the app was suspended.
  static void SkipRealTime(double seconds) { state_.realNow += seconds; }

 private:
  friend class Engine;

  struct State {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double unscaledNow = 0;
    double realNow = 0;
    std::int64_t frameCount = 0;
  };

  static void Advance(double seconds);

  static State state_;
};

}  // namespace qf::inline engine
