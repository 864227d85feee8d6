/*
 * Builds a level in memory and plays it through a sandbox, as the common base of the board tests.
 * A test first fills step and then calls Load; it may change step and load again. The helpers that
 * add holes return list positions, which serve as the hole indices for moves.
 */
#pragma once

#include "engine/core/log.h"
#include "foundation/bus/event_bus.h"
#include "gameplay/board/board_sandbox.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/iron.h"
#include "gameplay/board/level.h"
#include "gameplay/board/screw.h"
#include "support/engine_test.h"

namespace qf::gameplay {

/// Writes a step piece by piece and plays it in a sandbox.
class BoardTest : public test::EngineTest {
 protected:
  void TearDown() override { EXPECT_EQ(log::FaultCount(), 0); }

  int AddHole(Vec2 at, bool hasScrew = false) {
    const int index = static_cast<int>(step.holeModels.size());
    step.holeModels.push_back({.id = index, .transModel = {{at.x, at.y}}, .hasScrew = hasScrew});
    return index;
  }
  int AddScrew(Vec2 at) { return AddHole(at, true); }

  void AddPlate(std::string shape, Vec2 at, int layer = 1, float degrees = 0) {
    step.ironModes.push_back({.id = static_cast<int>(step.ironModes.size()),
                              .transModel = {.position = {at.x, at.y}, .rotation = {0, 0, degrees}},
                              .layer = layer,
                              .orderLayer = layer * 100,
                              .spriteName = std::move(shape)});
  }

  void Load() {
    // A failed ASSERT leaves this helper alone; the test that called it goes on.
    ASSERT_TRUE(box.Load(step));
    box.Settle();
  }
  void Play(int from, int to) {
    ASSERT_TRUE(box.Move(from, to)) << from << " to " << to;
    box.Settle();
  }
  int Screws(int plate) const { return static_cast<int>(box.IronAt(plate).GetCurrentScrewsInIron().size()); }
  Screw& ScrewIn(int hole) const { return *box.HoleAt(hole).CurScrew(); }

  Step step;
  BoardSandbox box;
};

/// Plate 0 is a level bar on the screws `left` and `right`, with three empty holes high above it.
class BarTest : public BoardTest {
 protected:
  BarTest() { AddPlate("bar_30", {0, 2}); }

  // The base with its step is built first, then these members in order of declaration, so the
  // screws get the indices 0 and 1 and the spare holes 2, 3 and 4.
  const int left = AddScrew({-1.5f, 2});
  const int right = AddScrew({1.5f, 2});
  const int spare[3] = {AddHole({-1, 5}), AddHole({0, 5}), AddHole({1, 5})};
};

}  // namespace qf::gameplay
