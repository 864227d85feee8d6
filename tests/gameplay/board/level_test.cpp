/*
 * Plays whole boards and checks undo, boosters, progress, the search for a move, burning and the
 * refusal of damaged levels. A recording host takes the place of the game around the board and
 * keeps what it is told, while its isCounting switch says whether the clock runs. Some tests load
 * the same step twice, since pieces come from a pool and nothing of the first board may show in
 * the second.
 */
#include "engine/physics/physics_world.h"
#include "foundation/records/record_json.h"
#include "gameplay/board/board_test.h"
#include "gameplay/board/iron_renderer.h"
#include "gameplay/board/pool_ctrl.h"
#include "gameplay/board/screw_look.h"
#include "gameplay/board/undo_ctrl.h"

namespace qf::gameplay {
namespace {

struct RecordingHost : BoardHost {
  bool IsCountTime() const override { return isCounting; }
  void SetWinLevel(Level&) override { ++wins; }
  void SetOutOfMoves(bool isOut) override { searches.push_back(isOut); }
  void ReportProgression(int percent) override { milestones.push_back(percent); }

  bool isCounting = false;
  int wins = 0;
  std::vector<bool> searches;
  std::vector<int> milestones;
};

class LiveBoard : public BarTest {
 protected:
  LiveBoard() { box.Builder().SetHost(&host); }

  int Drill(Vec2 point) {
    PoolCtrl& pool = box.Builder().Pool();
    box.Board().OnCreateHole(pool.GetHoleInstance(), pool.GetMaskHoleInstance(), point);
    // The new hole is appended, so its index is the last one.
    return box.HoleCount() - 1;
  }

  RecordingHost host;
};

TEST_F(LiveBoard, UndoRevivesAFallenPlateAndEndsAScrewsTravel) {
  AddPlate("tile", {3.5f, 4});
  AddScrew({3.5f, 4});
  step.ironModes[1].id = 0;  // Careless data must not revive the wrong plate.
  // The bar is now plate 1 and shares the id 0 with the tile, so undo cannot tell the two apart by
  // id.
  std::swap(step.ironModes[0], step.ironModes[1]);
  Load();
  Play(left, spare[0]);
  Play(right, spare[1]);
  ASSERT_EQ(box.Board().RemainingIronCount(), 1);
  ASSERT_TRUE(box.Move(spare[0], left));
  // Three frames leave the screw on its way, and undo has to end that travel too.
  box.RunFrames(3);

  for (int i = 0; i < 3; ++i) box.Undo();
  box.RunFrames(60);
  EXPECT_FALSE(box.Builder().Undo().CanUndo());
  EXPECT_EQ(box.Board().RemainingIronCount(), 2);
  EXPECT_EQ(box.IronAt(1).Position(), (Vec2{0, 2}));
  EXPECT_EQ(Screws(1), 2);
  EXPECT_EQ(ScrewIn(left).Position(), box.HoleAt(left).Position());
  EXPECT_TRUE(ScrewIn(left).Movement().IsShowingIcon());
}

TEST_F(LiveBoard, UndoEmptiesADrilledHoleAndLeavesOutWhatABoosterTook) {
  Load();
  // A spot is refused near a plate or a hole: (0, 1.3) lies just under the bar, and (0, 4.4) is
  // 0.6 below a spare hole.
  EXPECT_FALSE(box.Board().IsSpotEmpty({0, 1.3f}));
  EXPECT_FALSE(box.Board().IsSpotEmpty({0, 4.4f}));
  ASSERT_TRUE(box.Board().IsSpotEmpty({3, 4}));
  const int drilled = Drill({3, 4});
  Play(left, drilled);
  box.Undo();
  EXPECT_TRUE(box.IsFree(drilled));

  Play(left, drilled);
  // The booster takes the screw after the move was recorded. Undo then leaves its old hole empty
  // and the bar on one screw.
  box.Board().OnRemoveScrew(ScrewIn(drilled));
  box.Undo();
  box.Settle();
  EXPECT_EQ(box.HoleAt(left).CurScrew(), nullptr);
  EXPECT_EQ(Screws(0), 1);
  EXPECT_EQ(box.Board().GetScrews().positions, (std::vector{Vec2{1.5f, 2}}));
  EXPECT_EQ(box.Board().GetScrews().removedByBooster, 1);
}

TEST_F(LiveBoard, AFallReportsEveryMilestoneReachedAndABoosterNone) {
  for (float x : {-3.0f, -1.0f, 1.0f, 3.0f}) {
    AddPlate("tile", {x, -4}, 2);
    AddScrew({x, -4});
  }
  Load();
  // Five plates make 20 percent each. The booster's plate is not reported by itself, so the next
  // fall passes 20 and 40 together.
  box.Board().OnRemoveIron(box.IronAt(0));
  EXPECT_EQ(box.Board().GetCurrentProgression(), 0);
  Play(box.HoleCount() - 1, spare[0]);
  EXPECT_EQ(host.milestones, (std::vector{20, 40}));
  // Naming plate 3 twice must not count it twice; the win comes once.
  for (int plate : {1, 2, 3, 3}) box.Board().OnRemoveIron(box.IronAt(plate));
  EXPECT_EQ(host.wins, 1);
  EXPECT_EQ(box.Board().GetCurrentProgression(), 40);
}

TEST_F(LiveBoard, ItSearchesForAMoveWhileTheClockRunsAndMoreOftenWithoutOne) {
  step.holeModels[spare[0]].hasAdsHole = true;
  step.holeModels[spare[1]].hasLock = true;
  // Every spare hole is now barred: by an advert, by a lock, and by the bar lying over (0, 2).
  step.holeModels[spare[2]].transModel.position = {0, 2};
  ASSERT_TRUE(box.Load(step));
  box.RunFrames(61);
  host.isCounting = true;
  // The clock stood still at frame 60, so the first search comes at 120. Without a move the board
  // looks every 30 frames, at 120, 150, 180 and 210; once a move is found, every 60, at 240 and
  // 300.
  box.RunFrames(120);
  box.HoleAt(spare[0]).UnlockAdsHole();
  box.RunFrames(120);
  EXPECT_EQ(host.searches, (std::vector{true, true, true, false, false, false})) << "frames 120 to 240, and 300";
}

TEST_F(LiveBoard, BurningTakesTopPlatesFirstAndEndsWithItsBoard) {
  AddPlate("tile", {-1.5f, 2}, 2);
  AddPlate("tile", {1.5f, 2}, 2);
  Load();
  EXPECT_EQ(box.Board().IronAt({1.5f, 2}), &box.IronAt(2));
  EXPECT_NE(box.Board().GetBurnIrons(1).at(0), &box.IronAt(0));
  const auto all = box.Board().GetBurnIrons(9);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all.back(), &box.IronAt(0));

  box.Board().BurnIron(box.IronAt(1));
  EXPECT_NEAR(box.Settle(), 1.25f, 0.04f);
  EXPECT_EQ(box.Board().RemainingIronCount(), 2);
  box.Board().BurnIron(box.IronAt(0));
  // Half a second into a burn of about 1.25 s the board is rebuilt, and the old burn must not go
  // on in the new plates.
  box.RunFrames(30);
  Load();
  EXPECT_EQ(box.Board().RemainingIronCount(), 3);
  for (Iron* iron : box.Board().Irons()) EXPECT_FALSE(iron->Renderer().IsDissolving());
  for (HoleInIron* rim : box.Board().GetNode().GetAllInChildren<HoleInIron>()) EXPECT_TRUE(rim->GetNode().IsActive());
  EXPECT_EQ(box.Board().GetNode().GetAllInChildren<HoleInIron>().size(), 4u);
}

TEST_F(LiveBoard, ARebuiltBoardPlaysExactlyAsAFreshOne) {
  AddPlate("star_l", {0.3f, 4}, 1);
  AddPlate("cup", {-0.4f, 8}, 1, 20);
  const auto play = [&] {
    EXPECT_TRUE(box.Load(step));
    box.RunFrames(50);
    box.Move(right, spare[2]);
    box.RunFrames(20);
    return std::vector{box.IronAt(0).Position(), box.IronAt(1).Position(), box.IronAt(2).Position()};
  };
  const std::vector<Vec2> first = play();
  // The positions are compared exactly, so a velocity kept from the first board would show.
  EXPECT_EQ(play(), first);
  box.Unload();
  EXPECT_EQ(box.Builder().Pool().HandedOutCount(), 0);
}

TEST_F(LiveBoard, ADamagedLevelIsLoggedAndCountsAsMissing) {
  const std::pair<std::function<void(Step&)>, const char*> damages[] = {
      {[](Step& step) { step.ironModes[0].spriteName = "anvil"; }, "Sprite anvil not found"},
      {[](Step& step) { step.ironModes.clear(); }, "no plates"},
      {[](Step& step) { step.ironModes[0].transModel.localScale = {}; }, "out of range"},
      {[](Step& step) { step.holeModels[0].transModel.position.x = 1e30f; }, "out of range"},
  };
  for (const auto& [damage, error] : damages) {
    // Each case starts from sound copies and damages step2 alone: one bad step refuses the whole
    // level.
    LevelGameModel level{1, step, step};
    damage(level.step2);
    assets.Write("Level/Damaged.json", WriteRecord(level));
    log::Clear();
    EXPECT_EQ(LevelGameModel::Load("Level/Damaged"), nullptr);
    EXPECT_TRUE(test::LoggedError(error));
    EXPECT_FALSE(box.Load(level.step2));
  }
  assets.Write("Level/Damaged.json", "{\"step1\": [");
  EXPECT_EQ(LevelGameModel::Load("Level/Damaged"), nullptr);
  // The undamaged level loads by the same path, which ties the refusals above to the damage.
  assets.Write("Level/Sound.json", WriteRecord(LevelGameModel{1, step, step}));
  ASSERT_NE(LevelGameModel::Load("Level/Sound"), nullptr);
}

}  // namespace
}  // namespace qf::gameplay
