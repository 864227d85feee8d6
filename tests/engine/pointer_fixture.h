/*
 * Plays a finger for tests, running one engine frame after each pointer event.
 */
#pragma once

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace qf::test {

/// A bare engine and a finger.
class PointerTest : public EngineTest {
 protected:
  void Down(Vec2 point) {
    finger = point;
    Input::Current().PointerDown(point);
    engine.RunFrame();
  }

  void Slide(Vec2 way, int frames = 10) {
    const Vec2 start = finger;
    for (int i = 1; i <= frames; ++i) {
      // Reckoned from the fixed start, so rounding does not add up: 100 units over 10 frames is 30
      // at i = 3.
      finger = start + way * (static_cast<float>(i) / static_cast<float>(frames));
      Input::Current().PointerMove(finger);
      engine.RunFrame();
    }
  }

  void Up() {
    Input::Current().PointerUp(finger);
    engine.RunFrame();
  }

  void Tap(Vec2 point) {
    Down(point);
    Up();
  }

  // The last point sent, where Slide starts and Up lets go.
  Vec2 finger;
};

}  // namespace qf::test
