/*
 * Plays small generated levels through the PlayTest fixture and checks boosters, tutorials and win
 * streaks by what a player would notice: amounts left, the clock, the screws and the views. Taps
 * go in through the input controller and simulated time moves only when a test runs the engine, so
 * each effect is checked after the time it needs. The suites share the fixture's player, config,
 * views and inventory. Settings a test changes have to be in place before the Play() or the call
 * that reads them.
 */
#include "foundation/inventory/user_data_manager.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/iron.h"
#include "gameplay/board/items/bombs.h"
#include "gameplay/board/screw.h"
#include "gameplay/control/level_backdrop.h"
#include "gameplay/control/play_test.h"
#include "gameplay/input/input_ctrl.h"
#include "gameplay/tutorial/tutorial_ctrl.h"
#include "gameplay/win_streak/win_streak_ctrl.h"

namespace qf::gameplay {
namespace {

using test::LoggedError;

// The two points swap roles between cases: the bar is a miss for making a hole and the target for
// removing a plate, and the bare wall is the reverse.
constexpr Vec2 kOnFirstBar{0, -2};
constexpr Vec2 kBareWall{-3, 1};
// Simulated seconds, long enough for a tool's whole action, so state read after it is settled.
constexpr double kToolTime = 3;

UserDataManager& Inventory() { return *UserDataManager::Instance(); }
// Dereferences the backdrop it finds, so it may be called only while one is active.
bool IsDimmed() { return Scene::FindActive<LevelBackdrop>()->IsDimmed(); }

class BoosterUse : public PlayTest {
 protected:
  BoosterUse() { WriteLevel("9003", Bars(2), Bars(3)); }
  // Three separate traces of a tool must be gone: the dimmed backdrop, the selected booster and
  // the tool's input mode. A leftover input mode alone would swallow normal taps.
  bool IsIdle() {
    return !IsDimmed() && Boosters().UsingBooster() == BoosterType::Unknow &&
           Game().InputCtrl().Type() == ScrewInputType::NormalInput;
  }
};

TEST_F(BoosterUse, AToolIsSpentOnlyOnAFittingTarget) {
  struct Case {
    BoosterType type;
    std::vector<Vec2> misses;
    Vec2 target;
  };
  const Case cases[] = {{BoosterType::CreateHole, {kOnFirstBar, {0, 4}, {0, -1.5f}, {0, 7}}, kBareWall},
                        {BoosterType::RemoveScrew, {kOnFirstBar, {0, 4}}, {1, 0}},
                        {BoosterType::RemoveIron, {kBareWall}, kOnFirstBar}};
  Play();
  for (const auto& [type, misses, target] : cases) {
    // Using an aimed tool only arms it. The amount drops when a tap fits, which is why it is still
    // 1 after the misses.
    ASSERT_TRUE(Boosters().UseBooster(type));
    for (const Vec2 miss : misses) Tap(miss);
    EXPECT_EQ(Boosters().GetAmountBooster(type), 1);
    EXPECT_TRUE(IsDimmed());
    Tap(target);
    // The repeated tap arrives while the tool is already acting. It must neither spend a second
    // one nor act twice, as the totals after the loop confirm.
    Tap(target);
    EXPECT_EQ(Boosters().GetAmountBooster(type), 0);
    engine.RunFor(kToolTime);
    EXPECT_TRUE(IsIdle());
    EXPECT_FALSE(Boosters().UseBooster(type));
  }
  // These totals cover all three cases together, since they share one board: each tool has acted
  // exactly once.
  EXPECT_EQ(Board().ListHole().size(), 8u);
  EXPECT_EQ(Board().GetScrews().removedByBooster, 1);
  EXPECT_EQ(Board().RemainingIronCount(), 1);
  EXPECT_EQ(features.boosterQuestCount, 3);
}

TEST_F(BoosterUse, AToolThatFinishesDuringAPauseGivesTheTapsBack) {
  Play();
  Boosters().UseBooster(BoosterType::RemoveIron);
  Tap(kOnFirstBar);
  Pause(true);
  // The engine runs on during the pause, so the tool ends while input is held back. Normal input
  // must still be there after resuming.
  engine.RunFor(kToolTime);
  Pause(false);
  EXPECT_TRUE(IsIdle());
}

TEST_F(BoosterUse, AToolDoesNotFollowThePlayerToTheNextBoard) {
  Play();
  Boosters().UseBooster(BoosterType::RemoveScrew);
  // The tap picks the screw and the board is left before the removal has run its time.
  TapHole(3);
  Game().BackToHome();
  EXPECT_FALSE(IsDimmed());
  Play();
  engine.RunFor(kToolTime);
  EXPECT_TRUE(IsIdle());
  // A removal carried over from the old board would make some screw here refuse to be removed.
  for (const auto& screw : Board().ListScrew()) EXPECT_TRUE(Board().ConditionRemoveScrew(*screw));
}

TEST_F(BoosterUse, UndoNeedsAMoveAndActsAtOnce) {
  Play();
  EXPECT_FALSE(Boosters().UseBooster(BoosterType::Undo));
  Move(3, 0);
  // Lifts a second screw, so that undo has both a move to take back and a focus to drop.
  TapHole(5);
  EXPECT_TRUE(Boosters().UseBooster(BoosterType::Undo));
  EXPECT_NE(Board().ListHole()[3]->CurScrew(), nullptr);
  EXPECT_EQ(Game().InputCtrl().FocusScrew(), nullptr);
  EXPECT_EQ(Boosters().GetAmountBooster(BoosterType::Undo), 0);
  EXPECT_TRUE(IsIdle());
}

TEST_F(BoosterUse, ResetRebuildsTheHardStepAndRestartsItsClockAndBombs) {
  Step hard = Bars(3);
  hard.itemBoomModels = {{.transModel = {.position = {4, 5}}, .valueAlive = 50}};
  WriteLevel("9003", Bars(1), hard);
  Play();
  ReachHardStep();
  views.closeBanner();

  Boosters().UseBooster(BoosterType::RemoveIron);  // Still being aimed, it gives way.
  Boosters().UseBooster(BoosterType::Reset);
  Pause(true);
  Pause(false);  // The confirmation is dismissed.
  EXPECT_TRUE(IsIdle());
  EXPECT_EQ(Boosters().GetAmountBooster(BoosterType::Reset), 1);

  // Bound by reference, so the later check reads the count as it stands then, not a copy taken
  // here.
  const int& losses = Count<ListenType::Lose>();
  Move(3, 0);
  // With 0.3 seconds left, a clock that ran on during the rebuild would lose the level. The second
  // reset call must not spend anything either.
  Game().SetPlayTime(0.3f);
  Boosters().UseBoosterReset();
  Boosters().UseBoosterReset();
  AwaitBoard();
  EXPECT_EQ(losses, 0);
  EXPECT_EQ(Boosters().GetAmountBooster(BoosterType::Reset), 0);
  EXPECT_EQ(Game().GetTime(), 180);
  EXPECT_FALSE(Boosters().CanUndo());
  // Just over one second passes, so the bomb goes down a single step from its fresh 50 to 49.
  engine.RunFor(1.1);
  EXPECT_EQ(Board().Bombs()[0]->Value(), 49);
}

TEST_F(BoosterUse, PricesClimbWithinAStep) {
  Play();
  Inventory().SetItem(ItemType::Silver, 6);
  const BoosterPrice row = Boosters().GetBoosterPrice(BoosterType::RemoveIron);
  EXPECT_TRUE(Game().CanUseWatchAdsToGetTool(row));
  // From 6 silver the purchases cost 1, 2 and 2. The fourth costs more than the 1 left and buys
  // nothing, so the amount ends at 1 + 3 = 4. The use is counted by a separate call, and that is
  // what raises the price.
  for (const int left : {5, 3, 1, 1}) {
    Boosters().BuyBoosterViaTicket(row);
    Game().AddUseToolCount(row.Type);
    EXPECT_EQ(Inventory().GetAmountItem(ItemType::Silver), left);
  }
  EXPECT_EQ(Boosters().GetAmountBooster(row.Type), 4);
  EXPECT_FALSE(Game().CanUseWatchAdsToGetTool(row));
  // The use count belongs to the step, so the price is back at 1 here.
  ReachHardStep();
  EXPECT_EQ(Game().GetPriceTool(row), 1);

  EXPECT_FALSE(Boosters().CanBuyBoosterViaTicket(Boosters().GetBoosterPrice(BoosterType::Undo)));
  EXPECT_TRUE(LoggedError("No usable price"));
}

class Tutorial : public PlayTest {
 protected:
  Tutorial() {
    // The number pairs are holes to tap in order, such as 3 and then 0. No board here has a hole
    // 99, which makes the level 2 entry unplayable.
    config.tutorialConfig.Items = {{1, true, "Tap", {3, 0}, TutorialType::Normal},
                                   {1, true, "Again", {4, 1}, TutorialType::Hard},
                                   {2, true, "Nowhere", {3, 99}, TutorialType::Normal},
                                   {3, true, "Drill", {}, TutorialType::BoosterCreateHole}};
  }
  bool WasShown(int level) { return player.TutorialData.GetTutorialDataItem(level).IsShowed; }
};

TEST_F(Tutorial, TheFirstBoardWaitsForTheTwoTaps) {
  player.CurrentLevel = 1;
  Play();
  EXPECT_FALSE(Game().IsCountTime());
  EXPECT_FALSE(views.barsShown);
  EXPECT_EQ(views.bubble, "to unscrew.");
  // The tap on hole 3 is accepted and moves the text on. The tap on hole 2 is refused, because the
  // lesson waits for hole 0.
  Move(3, 2);
  EXPECT_EQ(Board().ListHole()[2]->CurScrew(), nullptr);
  EXPECT_EQ(views.bubble, "to place screw.");
  TapHole(0);
  EXPECT_NE(Board().ListHole()[0]->CurScrew(), nullptr);
  EXPECT_TRUE(Game().IsCountTime());
  EXPECT_TRUE(views.barsShown);
  EXPECT_FALSE(views.tutorial);

  ReachHardStep();
  ASSERT_TRUE(views.tutorial);
  EXPECT_EQ(views.tutorial->tips, "Again");
  // Hole 5 is not in this entry's pair. On a hard step a tap closes the lesson and still reaches
  // the board, so the screw is lifted by the same tap.
  TapHole(5);
  EXPECT_FALSE(views.tutorial);
  EXPECT_EQ(Game().InputCtrl().FocusScrew(), Board().ListHole()[5]->CurScrew());
  EXPECT_FALSE(Game().IsCountTime()) << "the banner is still up";
}

TEST_F(Tutorial, ABoosterIsTaughtUntilItHasBeenTried) {
  Play();
  engine.RunFor(0.1);
  EXPECT_EQ(views.highlighted, BoosterType::CreateHole);
  // Leaving before the booster was tried must not mark the lesson as shown, or the next Play()
  // would not teach it.
  Game().BackToHome();
  EXPECT_FALSE(views.tutorial);
  EXPECT_EQ(views.highlighted, BoosterType::Unknow);
  EXPECT_FALSE(WasShown(3));

  Play();
  Boosters().UseBooster(BoosterType::CreateHole);
  engine.RunFor(0.1);
  EXPECT_EQ(views.highlighted, BoosterType::Unknow);
  EXPECT_EQ(Events("game_play_finish_tutorial").size(), 1u);
  Broadcast<ListenType::OnGameTarnwickRetry>();
  AwaitBoard();
  EXPECT_FALSE(Game().TutorialCtrl().IsTutorial());
}

TEST_F(Tutorial, OneThatDoesNotFitItsBoardIsSkipped) {
  player.CurrentLevel = 2;
  Play();
  EXPECT_FALSE(views.tutorial);
  EXPECT_TRUE(LoggedError("does not fit"));
}

class WinStreak : public PlayTest {
 protected:
  WinStreakCtrl& Streak() { return Game().WinStreakCtrl(); }
};

TEST_F(WinStreak, WinsCountUntilAnyLoss) {
  Play();
  WinLevel();
  EXPECT_EQ(Streak().WinStreakCount(), 1);
  // A loss in another mode ends the streak too, while the best count stays.
  Play(GameModeType::DailyChallenge);
  TimeOut();
  Continue();
  EXPECT_EQ(Streak().WinStreakCount(), 0);
  EXPECT_EQ(player.WinStreakData.MaxWinStreakCount, 1);
}

TEST_F(WinStreak, BonusAndPackagesOpenTheHardStepOfOneLevel) {
  Streak().SetWinStreak(2);
  features.vipPercent = 20;
  Inventory().SetItem(ItemType::Silver, 5);
  Play();
  ReachHardStep();
  Streak().ApplyWinStreakPackage(Streak().Packages());
  views.closeBanner();
  ASSERT_TRUE(RunUntil([&] { return Game().IsCountTime(); }));
  // 180 seconds of base time, 20 percent of it (36) for the VIP bonus, 10 for the streak of 2 and
  // 30 from the package.
  EXPECT_EQ(Game().GetTime(), 180 + 36 + 10 + 30);
  EXPECT_EQ(Inventory().GetAmountItem(ItemType::Silver), 3);
  engine.RunFor(3);
  EXPECT_EQ(Board().RemainingIronCount(), 1);

  Play();
  // The streak's own 10 remains, but the package's 30 was for the one level.
  EXPECT_EQ(Streak().GetValuesWinStreak(ItemType::AddTime), 10);
}

TEST_F(WinStreak, FreePackagesCostNothing) {
  Inventory().SetItem(ItemType::Silver, 5);
  Inventory().Claim(ItemType::AddTime, 1800, {});
  Streak().ApplyWinStreakPackage({}, {Streak().Packages()[1]});
  EXPECT_EQ(Streak().GetValuesWinStreak(ItemType::AddTime), 30);
  EXPECT_EQ(Streak().GetValuesWinStreak(ItemType::DestroyIron), 1);
  EXPECT_EQ(Inventory().GetAmountItem(ItemType::Silver), 5);
}

TEST_F(WinStreak, ABurnEndsWithItsBoard) {
  Streak().SetWinStreak(2);
  config.winStreakConfig.Skills = {{ItemType::DestroyIron, 1, 3}};
  Play();
  ReachHardStep();
  views.closeBanner();
  // Stops while the burn is still under way, so that its remainder would fall due on the next
  // board.
  engine.RunFor(0.6);
  Play();
  engine.RunFor(4);
  EXPECT_EQ(Board().RemainingIronCount(), 1);
}

TEST_F(WinStreak, AFormatIsOnlySubstituted) {
  // Only {0} is replaced. The other braces and the %s would upset a real formatting call, so they
  // must come out unchanged.
  config.winStreakConfig.SkillFormatters = {{ItemType::AddTime, "{1}%s{0}{"}};
  EXPECT_EQ(Streak().FormatSkillValue(ItemType::AddTime, 10), "{1}%s10{");
  EXPECT_EQ(Streak().FormatSkillValue(ItemType::DestroyIron, 1), "");
}

}  // namespace
}  // namespace qf::gameplay
