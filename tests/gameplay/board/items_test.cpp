/*
 * Plays the special pieces of a board, such as ice, keys, bombs and chains. The tests add them to
 * a step that already holds the bar, then move screws until plates swing or fall, for that motion
 * sets many of the pieces off. Play runs at 60 frames a second. Where a test needs a moment in
 * mid-motion it calls box directly, because the Load and Play helpers wait for rest.
 */
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/text/text.h"
#include "gameplay/board/board_test.h"
#include "gameplay/board/items/bombs.h"
#include "gameplay/board/items/chain.h"
#include "gameplay/board/items/item_magnet.h"

namespace qf::gameplay {
namespace {

class Items : public BarTest {
 protected:
  /// A second plate, out of everything's way, so that the first one's fall does not end the step.
  void AddKeeper() {
    AddPlate("bar_10", {3.5f, 4}, 9);
    AddScrew({3, 4});
    AddScrew({4, 4});
  }
  void DropTheBar() {
    Play(left, spare[0]);
    Play(right, spare[1]);
  }
  ItemBomb& Bomb() const { return *box.Board().Bombs().at(0); }
  std::vector<Handle<Chain>> Links() const { return box.Board().GetNode().Find("Links")->GetAllInChildren<Chain>(); }
};

TEST_F(Items, IceUnderSeveralPlatesThawsWhenTwoHaveComeLoose) {
  step.holeModels[left].hasIce = step.holeModels[left].hasLockNumbScrew = true;
  AddPlate("bar_20", {-1.5f, 1}, 2, 90);
  AddPlate("bar_20", {-2.5f, 2}, 3);
  const int below = AddScrew({-1.5f, 0});
  AddScrew({-3.5f, 2});
  Load();
  EXPECT_FALSE(box.Move(left, spare[0]));
  // Plate 1 now hangs on the iced screw alone. That is one loose plate, and the ice asks for two.
  Play(below, spare[0]);
  EXPECT_FALSE(box.CanLift(left));
  box.Board().OnRemoveIron(box.IronAt(0));
  EXPECT_TRUE(box.CanLift(left));
  EXPECT_FALSE(ScrewIn(left).GetNode().Find("Ice")->IsActive());
}

TEST_F(Items, ALockScrewCountsLoosePlatesFromTheStart) {
  // This tile has no screw and falls while the level settles, which takes the count from 2 to 1
  // before the first move.
  AddPlate("tile", {3, 0});
  const int locked = AddScrew({-3.5f, 5});
  step.holeModels[locked].hasLockNumbScrew = true;
  step.holeModels[locked].numbLockIron = 2;
  Load();
  EXPECT_EQ(ScrewIn(locked).Child<Text>("Count")->GetText(), "1");
  Play(left, spare[0]);
  EXPECT_FALSE(box.CanLift(locked));
  Play(right, spare[1]);
  EXPECT_TRUE(box.CanLift(locked));
}

TEST_F(Items, AnOverlayPlateHoldsAScrewDownUntilItSwingsAway) {
  const int covered = AddScrew({0.2f, 2});
  // Neither entry changes what pins the bar: the covered screw does not hold it and left still
  // does, so it counts 2 screws.
  step.ironOverlayModels = {{0, {covered}}, {0, {left}}};
  Load();
  EXPECT_EQ(Screws(0), 2);
  EXPECT_FALSE(box.CanLift(covered));
  Play(right, spare[0]);
  EXPECT_NEAR(box.IronAt(0).Position().x, -1.5f, 0.02f) << "it does not rest on that screw";
  EXPECT_TRUE(box.CanLift(covered));
}

TEST_F(Items, AKeyThatAPlateTouchesOpensItsHoleAndOneWithNoHoleIsSkipped) {
  AddKeeper();
  step.holeModels[spare[2]].hasLock = true;
  step.keyModels = {{{{1.5f, -5}}, spare[2]}, {{}, 99}};
  Load();
  EXPECT_TRUE(test::LoggedError("hole 99"));
  // The bar now hangs from right, its lower end far above the key at y = -5, and meets the key
  // only when it falls.
  Play(left, spare[0]);
  EXPECT_FALSE(box.IsFree(spare[2]));
  Play(right, spare[1]);
  EXPECT_TRUE(box.IsFree(spare[2]));
}

TEST_F(Items, AKeysFlightEndsWithItsBoard) {
  step.keyModels = {{{{-1.5f, 0}}, spare[2]}};
  step.holeModels[spare[2]].hasLock = true;
  Load();
  // The bar swings down from left through the key, which is still flying when the board is rebuilt
  // 40 frames later. If that flight went on, it would open a hole of the new board within the 120
  // frames.
  box.Move(right, spare[0]);
  box.RunFrames(40);
  for (HoleModel& hole : step.holeModels) hole.hasLock = true;  // The pool may hand the holes out in any order.
  Load();
  box.RunFrames(120);
  for (int hole = 0; hole < box.HoleCount(); ++hole) EXPECT_TRUE(box.HoleAt(hole).HasLock());
}

TEST_F(Items, ATimerBombCountsWholeSecondsOfRunningPlay) {
  step.itemBoomModels = {{{{-3, -3}}, 2, 3}};
  std::vector<ItemBombType> explosions;
  Listen<ListenType::ItemBombExplode>(&box, [&](ItemBombType type) { explosions.push_back(type); });
  ASSERT_TRUE(box.Load(step));
  // After 60 of these frames the bomb goes from 3 to 2. The 50 left over are lost in the stop, so
  // the next counts come 60 and 120 frames after the restart.
  box.RunFrames(110);
  box.Board().SetBombsRunning(false);
  box.RunFrames(600);
  box.Board().SetBombsRunning(true);
  box.RunFrames(119);
  EXPECT_EQ(Bomb().Value(), 1);
  box.RunFrames(1);
  EXPECT_TRUE(box.IsLost());
  box.Board().SetBombsRunning(true);
  box.RunFrames(120);
  EXPECT_EQ(explosions, std::vector{ItemBombType::Timer});
}

TEST_F(Items, ATimerBombThatStartsAtNothingGoesOffAtItsFirstCount) {
  step.itemBoomModels = {{{{-3, -3}}, 0, -5}};
  Load();
  box.RunFrames(61);
  EXPECT_TRUE(box.IsLost());
  EXPECT_EQ(Bomb().Value(), 0);
}

TEST_F(Items, AFallingPlateKnocksOffATimerBombButNotAMoveBomb) {
  AddKeeper();
  // The screw at right goes last, so the bar falls along x = 1.5 onto both bombs. The two moves
  // take the move bomb from 3 to 1.
  step.itemBoomModels = {{{{1.5f, -4}}, 0, 20}, {{{1.5f, -5}}, BombModel::kCountsMoves, 3}};
  Load();
  DropTheBar();
  EXPECT_FALSE(Bomb().GetNode().IsActive());
  // 25 s is longer than the 20 s the timer bomb had, so it would have ended the level by now had
  // it not been knocked off.
  box.RunFrames(60 * 25);
  box.Undo();
  EXPECT_FALSE(box.IsLost());
  box.Move(spare[0], spare[2]);
  EXPECT_TRUE(box.IsLost()) << "the third move, for undo gives none back";
}

TEST_F(Items, BombsStopForGoodWithTheLastPlate) {
  step.itemBoomModels = {{{{-4, -4}}, 0, 8}};
  Load();
  DropTheBar();
  ASSERT_TRUE(box.IsWon());
  box.Board().SetBombsRunning(true);
  box.RunFrames(60 * 10);
  EXPECT_TRUE(Bomb().IsAlive());
}

TEST_F(Items, AChainCarriesALoosePlateFreezesInAPauseAndLetsGo) {
  AddPlate("plank_2x1", {2.5f, -1}, 2);
  const int last = AddScrew({2.5f, -1});
  const Vec2 top{0, 2}, end{2, -0.5f};
  step.itemRopeModels = {{{{top.x, top.y}, 0}, {{end.x, end.y}, 1}}, {{{}, 0}, {{}, 7}}, {{{0, 2}, 0}, {{0, 2.1f}, 1}}};
  Load();
  EXPECT_TRUE(test::LoggedError("plates 0 and 7"));
  ASSERT_EQ(Links().size(), 10u);
  // The fixing point is kept in the plate's own coordinates, to be found again once the plate has
  // swung and turned.
  const Vec2 fixing = box.IronAt(1).GetNode().ToLocal(end);

  ASSERT_TRUE(box.Move(last, spare[2]));
  box.RunFrames(15);
  box.Board().SetIronsSimulated(false);
  Broadcast<ListenType::OnGameTarnwickPaused>(true);
  const Vec2 frozen = Links()[5]->Position();
  box.RunFrames(30);
  EXPECT_EQ(Links()[5]->Position(), frozen);
  box.Board().SetIronsSimulated(true);
  Broadcast<ListenType::OnGameTarnwickPaused>(false);

  EXPECT_LT(box.Settle(), 8);
  // The chain spans about 3.2, the distance from (0, 2) to (2, -0.5), so the point ends near (0,
  // -1.2), straight below the upper end.
  EXPECT_LT(Distance(box.IronAt(1).GetNode().ToWorld(fixing), top - Vec2{0, Distance(top, end)}), 0.3f);
  box.Board().OnRemoveIron(box.IronAt(0));
  box.Settle();
  EXPECT_TRUE(box.IsWon());
  box.RunFrames(180);
  EXPECT_TRUE(PhysicsWorld::Get().IsAtRest());
  for (Chain* link : Links()) EXPECT_LT(Length(link->Position()), 60) << "not dragged to the parking place";
}

TEST_F(Items, AChainLeavesNoJointOnAPooledPlate) {
  AddKeeper();
  step.itemRopeModels = {{{{0, 2}, 0}, {{3.5f, 4}, 1}}};
  Load();
  step.itemRopeModels.clear();
  Load();
  // A plate without a chain has one hinge; a second would be left over from the first load.
  for (Iron* iron : box.Board().Irons()) EXPECT_EQ(iron->GetNode().GetAllInChildren<HingeJoint>().size(), 1u);
}

TEST_F(Items, AMagnetHoldsAPlateUntilAllItsHolesAreFilled) {
  // The prefab brings two holes of its own with the indices 0 and 1, so the holes of step move up
  // by two.
  constexpr int kOwnHoles = 2;
  const int extra[] = {AddScrew({-3, 5}) + kOwnHoles, AddScrew({3, 5}) + kOwnHoles};
  ASSERT_TRUE(box.Load(step, "Prefabs/Board/MagnetLevel"));
  ItemMagnet& magnet = *box.Board().GetNode().GetInChildren<ItemMagnet>();
  magnet.ActiveTutorial();
  Play(left + kOwnHoles, spare[0] + kOwnHoles);
  Play(right + kOwnHoles, spare[1] + kOwnHoles);
  Play(extra[0], 0);
  EXPECT_TRUE(magnet.IsOn());
  // No screw holds the bar any more; the magnet does, with one of its two holes still open.
  EXPECT_GT(box.IronAt(0).Position().y, -5);

  ASSERT_TRUE(box.Move(extra[1], 1));
  EXPECT_FALSE(magnet.Child("Tutorial")->IsActive());
  box.Undo();
  EXPECT_TRUE(magnet.IsOn());
  Play(extra[1], 1);
  EXPECT_TRUE(box.IsWon());
}

}  // namespace
}  // namespace qf::gameplay
