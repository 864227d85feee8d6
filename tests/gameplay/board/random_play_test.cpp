/*
 * Plays boards at random and checks after each turn that the board still agrees with itself. A
 * test fills `step`, from a random grid or from a shipped level, loads it into `box` and hands
 * over to Play, which alternates one random act, a random number of frames and a full check of
 * plates, screws and holes. The draws come from the one `random` member, reseeded for each board,
 * so a seed or level number replays its whole game.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/board_test.h"
#include "gameplay/board/data/board_art.h"
#include "gameplay/board/data/level_model.h"
#include "gameplay/board/pool_ctrl.h"

namespace qf::gameplay {
namespace {

class RandomPlay : public BoardTest {
 protected:
  /// Plates whose screw points lie on whole numbers, over a grid of holes: hanging plates often line up again.
  void MakeBoard() {
    static const char* const kShapes[] = {"bar_20", "bar_40", "ell_m",     "tee",    "cross_m",
                                          "cup",    "zigzag", "plank_4x2", "disc_s", "square_2"};
    step = {};
    for (int y = -5; y <= 5; ++y) {
      for (int x = -4; x <= 4; ++x) AddHole({static_cast<float>(x), static_cast<float>(y)});
    }
    for (int layer = 1; layer <= 8; ++layer) {
      const IronShape& shape = *IronShapeSpriteSO::Shared().GetShape(kShapes[random.Range(0, 10)]);
      const Vec2 at{static_cast<float>(random.Range(-2, 3)), static_cast<float>(random.Range(-3, 4))};
      const float degrees = 90.0f * random.Range(0, 4);
      AddPlate(shape.name, at, layer, degrees);
      for (Vec2 point : shape.screwPoints) {
        const Vec2 place = at + Rotated(point, degrees);
        // Holes were added row by row, nine to a row, so {-1, 2} is hole 7 * 9 + 3 = 66. Rounding
        // takes up the small error of the rotation. A column past 4 would name a hole of the next
        // row without at() noticing, so positions and shapes have to stay within the grid.
        HoleModel& hole = step.holeModels.at((std::lround(place.y) + 5) * 9 + std::lround(place.x) + 4);
        hole.hasScrew = true;
        hole.hasIce = random.Chance(0.05f);
      }
    }
    if (random.Chance(0.3f)) {
      step.itemRopeModels = {{{step.ironModes[0].transModel.position, 0}, {step.ironModes[1].transModel.position, 1}}};
    }
  }

  /// A random hole that passes the test, or -1.
  template <class Test>
  int PickHole(Test passes) {
    // From a random start the search wraps round once: with 99 holes and a start of 97 it tries
    // 97, 98, 0, 1 and so on.
    const int first = random.Range(0, box.HoleCount());
    for (int i = 0; i < box.HoleCount(); ++i) {
      if (const int hole = (first + i) % box.HoleCount(); passes(hole)) return hole;
    }
    return -1;
  }

  void Act() {
    Level& board = box.Board();
    const int from = PickHole([&](int hole) { return box.CanLift(hole); });
    const float die = random.Value();
    if (die < 0.2f) {
      box.Undo();
    } else if (die < 0.22f) {
      board.OnRemoveIron(box.IronAt(random.Range(0, PlateCount())));
    } else if (die < 0.23f) {
      board.BurnIron(box.IronAt(random.Range(0, PlateCount())));
    } else if (die < 0.27f && from >= 0) {
      board.OnRemoveScrew(ScrewIn(from));
    } else if (die < 0.3f) {
      // A die of 0.25 also ends up here when no screw can be lifted. The half steps put the spot
      // midway between grid holes; if it is taken, the turn passes without an act.
      const Vec2 spot{random.Range(-4, 4) + 0.5f, random.Range(-5, 5) + 0.5f};
      PoolCtrl& pool = box.Builder().Pool();
      if (board.IsSpotEmpty(spot)) board.OnCreateHole(pool.GetHoleInstance(), pool.GetMaskHoleInstance(), spot);
    } else if (const int to = PickHole([&](int hole) { return box.IsFree(hole); }); from >= 0 && to >= 0) {
      EXPECT_TRUE(box.Move(from, to));
    }
  }

  int PlateCount() const { return static_cast<int>(box.Board().Irons().size()); }

  void Play(int seed, int turns) {
    for (int turn = 0; turn < turns && !box.IsWon(); ++turn) {
      Act();
      // Long runs let plates come to rest; short ones make the next act arrive while screws travel
      // and plates swing.
      box.RunFrames(random.Chance(0.3f) ? 150 : random.Range(1, 30));
      // A failed ASSERT returns only from the function it stands in, so each caller wraps the call
      // to stop as well.
      ASSERT_NO_FATAL_FAILURE(CheckRules()) << "seed " << seed << ", turn " << turn;
    }
  }

  void CheckRules() const {
    for (Iron* iron : box.Board().Irons()) {
      ASSERT_EQ(box.Board().CheckConstainsIron(*iron), !iron->IsDisable());
      const std::vector<int> pinned = iron->GetCurrentScrewsInIron();
      // The conditional binds last: two or more screws, or being disabled, make a plate static,
      // while one screw or none leaves it free to swing or fall.
      ASSERT_EQ(iron->Rb().Type(), pinned.size() >= 2 || iron->IsDisable() ? BodyType::Static : BodyType::Dynamic);
      for (int index : pinned) {
        const JointAttachment& anchor = iron->JointAttachments()[index];
        ASSERT_NE(anchor.hole->CurScrew(), nullptr) << "pinned to an empty hole";
        ASSERT_EQ(std::ranges::count(anchor.hole->Irons(), iron, &Handle<Iron>::Get), 1);
        // A plate pinned again where one of its holes lines up may lie up to the matching tolerance off that screw.
        ASSERT_LT(Distance(iron->GetNode().ToWorld(anchor.Anchor), anchor.hole->Position()), 0.05f) << "torn off";
      }
    }
    for (Hole* hole : box.Board().ListHole()) {
      const Screw* screw = hole->CurScrew();
      ASSERT_EQ(hole->CircleCol2D().IsTrigger(), screw == nullptr);
      if (!screw) continue;
      ASSERT_EQ(screw->CurHole(), hole);
      ASSERT_TRUE(screw->IsTravelling() || Distance(screw->Position(), hole->Position()) < 0.001f);
      for (Iron* iron : box.Board().Irons()) {
        // An overlay plate lies over screws that do not hold it; these rules are for the others.
        if (iron->IsOverlayIron()) continue;
        const bool isPinned = std::ranges::count(hole->Irons(), iron, &Handle<Iron>::Get) > 0;
        ASSERT_EQ(hole->CircleCol2D().Ignores(iron->Col2D()), isPinned);
        ASSERT_TRUE(isPinned || !iron->Col2D().Contains(hole->Position())) << "a plate has passed into a screw";
      }
    }
  }

  Random random;
};

TEST_F(RandomPlay, MovesBoostersAndUndosKeepTheRulesTrue) {
  for (int seed = 0; seed < 40; ++seed) {
    // Seeded before the board is made, so that layout and turns both follow from the seed.
    random = Random(seed);
    MakeBoard();
    box.Load(step);
    ASSERT_NO_FATAL_FAILURE(Play(seed, 120));
  }
}

// The shipped hard steps bring what the grid boards lack: many layers, overlays, keys, locks and bombs.
TEST_F(RandomPlay, ShippedHardStepsKeepTheRulesTrue) {
  constexpr int kBoards = 8;
  int played = 0;
  // Tries 6, 13, 20 and so on, passing over numbers without data; the count at the end fails the
  // test if fewer than eight were found.
  for (int level = 6; level <= 200 && played < kBoards; level += 7) {
    const LevelGameModel* model = LevelGameModel::Load(fmt::format("Level/LevelData_{}", level));
    if (!model) continue;
    random = Random(level);
    step = model->step2;
    ASSERT_TRUE(box.Load(step)) << "level " << level;
    ASSERT_NO_FATAL_FAILURE(Play(level, 80));
    ++played;
  }
  EXPECT_EQ(played, kBoards);
}

}  // namespace
}  // namespace qf::gameplay
