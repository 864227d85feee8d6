/*
 * Drives whole levels through the game manager and level control, from the start over the hard
 * step to a win, a loss or the way home, and checks the clock, the player's data and the events
 * sent. PlayTest supplies the scene, the short ladder and the fake views; steps are won by decree
 * where the moves do not matter. LevelFlow covers the clock, pauses, bombs and losses, while Modes
 * covers which level and step come up. A hard step of the default mode normally starts its clock
 * only once a test closes the banner.
 */
#include "gameplay/board/hole.h"
#include "gameplay/board/iron.h"
#include "gameplay/board/items/bombs.h"
#include "gameplay/control/play_test.h"
#include "gameplay/modes/game_mode_ctrl.h"

namespace qf::gameplay {
namespace {

using test::LoggedError;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

BombModel Bomb(int seconds, float x = 4) { return {.transModel = {.position = {x, 5}}, .valueAlive = seconds}; }

using LevelFlow = PlayTest;

// Runs its action once, in its own update: after the game manager's and before those of a board built later.
class MidFrame : public Component {
 public:
  Action action;

 protected:
  void Update() override {
    // The field is emptied before the call, so an action may set its successor without losing it.
    if (action) std::exchange(action, {})();
  }
};

TEST_F(LevelFlow, TapsWinAStepAndTheWonLevelIsSavedAtOnce) {
  int levelAtWin = 0;
  int savedLevel = 0;
  Listen<ListenType::WinDefaultMode>(&views, [&] { levelAtWin = player.CurrentLevel; });
  Listen<ListenType::SaveData>(&views, [&] { savedLevel = player.CurrentLevel; });
  const int& firstTryWins = Count<ListenType::IncrementFirstTryWin>();
  Play();
  EXPECT_EQ(views.level.LevelName, "Level 3");
  // The only bar of this step hangs on holes 3 and 4; with both screws moved to empty holes
  // nothing holds it and the step is won.
  Move(3, 0);
  Move(4, 1);
  ASSERT_TRUE(RunUntil([&] { return views.level.IsHardLevel; }));
  EXPECT_EQ(Board().RemainingIronCount(), 3);
  EXPECT_FALSE(Game().IsCountTime());

  views.closeBanner();
  EXPECT_EQ(Game().GetTime(), 180);
  Game().LevelCtrl().WinStep();
  ASSERT_TRUE(RunUntil([&] { return levelAtWin != 0; }));
  // The win is told while the level is still 3, and the save already holds 4.
  EXPECT_EQ(levelAtWin, 3);
  EXPECT_EQ(savedLevel, 4);
  EXPECT_EQ(firstTryWins, 1);
  EXPECT_EQ(Events("level_start").size(), 1u);
  EXPECT_THAT(log::Errors(), IsEmpty());
}

TEST_F(LevelFlow, ContinuesGiveTheExtraTimeAloneAndCostMoreEachTime) {
  config.extraTime = 25;
  config.purchaseItemReqConfig.Items = {{"LosePopup", ItemType::Gold, {1, 4}, 1}};
  features.vipPercent = 20;
  const int& losses = Count<ListenType::Lose>();
  Play();
  // 60 s and the 20 percent bonus make 72; the extra time below stays at 25, without the bonus.
  EXPECT_EQ(Game().GetTime(), 72);
  // The third loss is past the end of the price list and keeps its last price.
  for (const int price : {1, 4, 4}) {
    TimeOut();
    Pause(false);  // An offer closes over the lose popup.
    engine.RunFor(0.5);
    EXPECT_EQ(Game().GetLoseGameExtratimePrice(), (Item{ItemType::Gold, price}));
    EXPECT_EQ(Game().CanUseWatchAdsToGetLoseGameExtratime(), price == 1);
    Continue();
    EXPECT_EQ(Game().GetTime(), 25);
    EXPECT_TRUE(Game().IsCountTime());
  }
  EXPECT_EQ(losses, 3);
}

TEST_F(LevelFlow, NeitherALossNorItsPauseReachesTheNextBoard) {
  config.extraTime = 25;
  Play();
  TimeOut();
  Game().BackToHome();
  Play();
  EXPECT_EQ(Game().GetTime(), 60);
  EXPECT_TRUE(Game().IsCountTime());

  ReachHardStep();
  Pause(true);
  Broadcast<ListenType::OnGameTarnwickRetry>();
  AwaitBoard();
  EXPECT_FALSE(views.level.IsHardLevel);
  EXPECT_TRUE(Game().IsCountTime());
}

TEST_F(LevelFlow, GoingHomeEndsWhateverWasUnderWay) {
  Play();
  Game().LevelCtrl().WinStep();
  engine.RunFor(3);  // The board is sliding away.
  Game().BackToHome();
  // The banner of the abandoned level closes late, and must neither bring back a board nor start
  // the clock.
  views.closeBanner();
  engine.RunFor(5);
  EXPECT_EQ(Scene::FindActive<Level>(), nullptr);
  EXPECT_FALSE(Game().IsCountTime());
  Play();
  EXPECT_FALSE(views.level.IsHardLevel);
}

TEST_F(LevelFlow, TwoBombsLoseTheStepOnce) {
  Step step = Bars(1);
  step.itemBoomModels = {Bomb(2), Bomb(2, -4)};
  WriteLevel("9003", step, Bars(1));
  const int& losses = Count<ListenType::Lose>();
  Play();
  engine.RunFor(2.3);
  EXPECT_EQ(State(), StepState::Lost);
  // The step is lost at 2 s but the loss is told later, and two bombs going off together must
  // still tell it once.
  EXPECT_EQ(losses, 0);
  engine.RunFor(3);
  EXPECT_EQ(losses, 1);
  EXPECT_THAT(Events("level_end"), ElementsAre(HasSubstr("BombTimerExplode")));
}

TEST_F(LevelFlow, AResumeStartsOnlyAClockThatHadStarted) {
  Step step = Bars(1);
  step.itemBoomModels = {Bomb(2)};
  WriteLevel("9003", step, step);
  const int& losses = Count<ListenType::Lose>();
  Play();
  Game().LevelCtrl().WinStep();
  // No clock runs between the boards, nor later under the banner, so a pause and resume there must
  // not start one.
  Pause(true);
  Pause(false);
  EXPECT_FALSE(Game().IsCountTime());

  AwaitBoard();
  Pause(true);
  Pause(false);
  engine.RunFor(3);
  EXPECT_FALSE(Game().IsCountTime());

  Pause(true);
  views.closeBanner();
  engine.RunFor(3);
  EXPECT_EQ(Game().GetTime(), 180);
  EXPECT_EQ(losses, 0);
  Pause(false);
  engine.RunFor(3);
  EXPECT_EQ(losses, 1);
}

// A pause or resume may come from any part of a frame; the clock and the bombs still count the same frames.
TEST_F(LevelFlow, TheBombsCountTheFramesTheClockCounts) {
  Step step = Bars(1);
  step.itemBoomModels = {Bomb(2)};
  WriteLevel("9003", step, step);
  MidFrame& midFrame = Scene::World().CreateChild("MidFrame").Add<MidFrame>();
  Play();
  engine.RunFor(0.5);
  midFrame.action = [] { Pause(true); };
  engine.RunFor(1);
  ASSERT_FALSE(Board().Bombs()[0]->IsCounting());
  float resumedAt = 0;
  midFrame.action = [&] {
    Pause(false);
    resumedAt = Game().GetCompleteTime();
  };
  ASSERT_TRUE(RunUntil([&] { return State() == StepState::Lost; }));
  // The second under way at the pause starts again, so the bomb's two go by on the clock after the resume.
  EXPECT_NEAR(Game().GetCompleteTime() - resumedAt, 2, 0.1 * Engine::kFrameTime);
}

TEST_F(LevelFlow, APauseDuringTheBuildHolds) {
  Game().PlayGame(GameModeType::Default);
  Pause(true);
  AwaitBoard();
  EXPECT_FALSE(Game().IsCountTime());
  Pause(false);
  EXPECT_TRUE(Game().IsCountTime());
}

TEST_F(LevelFlow, ALastPlateThatLeavesWhileTheClockStandsWinsWhenItRuns) {
  Play();
  Pause(true);
  Board().OnRemoveIron(*Board().Irons()[0]);
  engine.RunFor(1);
  EXPECT_EQ(State(), StepState::Playing);
  Pause(false);
  // One frame is enough, as the win was only waiting for the clock.
  engine.RunFrame();
  EXPECT_EQ(State(), StepState::Won);
}

TEST_F(LevelFlow, TheNetworkResumesOnlyItsOwnPause) {
  Play();
  // d and u: the connection goes down and comes up; p and r: a popup pauses and resumes.
  for (const auto& [events, counts] : {std::pair<std::string_view, bool>{"d", false},
                                       {"du", true},
                                       {"ddu", true},
                                       {"pu", false},
                                       {"pdu", false},
                                       {"dpu", false},
                                       {"dupu", false},
                                       {"pdurdu", true}}) {
    // Rows may end paused, so each starts from a resume. In "pdu" the popup's pause came first and
    // the network's return leaves it alone; in "pdurdu" the popup has resumed, so the second drop
    // is the network's own and its return starts the clock.
    Pause(false);
    for (const char event : events) {
      if (event == 'd' || event == 'u') {
        Broadcast<ListenType::OnNetworkActive>(event == 'u');
      } else {
        Pause(event == 'p');
      }
    }
    EXPECT_EQ(Game().IsCountTime(), counts) << events;
  }
}

TEST_F(LevelFlow, OutOfMovesIsToldAfterSeveralReportsAndEndsWithARescue) {
  Play();
  LevelCtrl& control = Game().LevelCtrl();
  for (const int reportsNeeded : {4, 3}) {
    for (int report = 1; report <= reportsNeeded; ++report) {
      control.SetOutOfMoves(true);
      EXPECT_EQ(player.IsOutOfMoves, report == reportsNeeded);
    }
    // The second round is not reset, so the report still stands when time runs out and shows in
    // the reason for the end.
    if (reportsNeeded == 4) control.ResetStateOutOfMove();
  }
  TimeOut();
  EXPECT_THAT(Events("level_end"), ElementsAre(HasSubstr("OutOfTimeAndOutOfMoves")));
}

class Modes : public PlayTest {
 protected:
  GameMode& Ladder() { return Game().GameModeCtrl().GetGameMode(GameModeType::Default); }
  static void SetLadder(const std::string& text) { Broadcast<ListenType::RemoteConfigLevelDefaultOrderComplete>(text); }
};

TEST_F(Modes, TheLastLevelRepeatsUntilTheLadderGrows) {
  const int& endsReached = Count<ListenType::OnReachFinalTarnwickLevel>();
  player.CurrentLevel = 4;
  Play();
  for (int round = 0; round < 2; ++round) {
    WinLevel();
    Game().LevelCtrl().PlayGame();
    AwaitBoard();
    EXPECT_EQ(views.level.LevelName, "Level 4");
    EXPECT_FALSE(views.level.IsHardLevel);
  }
  EXPECT_EQ(endsReached, 1);

  SetLadder("[9001, 9002, 9003, 9004, 9001]");
  EXPECT_TRUE(Game().LevelCtrl().IsNewLevel());
  Play();
  EXPECT_FALSE(player.IsLastLevel);
}

TEST_F(Modes, BadRemoteTablesLeaveTheGoodOnes) {
  for (const char* text : {"[", "[]", "{}", "[1, 2.5]", R"(["../Config/GameConfig"])", R"(["7x"])", "[null]"}) {
    log::Clear();
    SetLadder(text);
    Broadcast<ListenType::RemoteConfigLevelConfigComplete>(text);
    // One error for each of the two tables the text was sent to.
    EXPECT_EQ(log::Errors().size(), 2u) << text;
  }
  EXPECT_THAT(Ladder().Levels(), ElementsAre(9001, 9002, 9003, 9004));
  // Level 2 is 9002, whose hard step has 200 s in the table written by the fixture; the bad texts
  // must not displace it.
  player.CurrentLevel = 2;
  Play();
  EXPECT_EQ(Game().GetTime(), 60);
  ReachHardStep();
  EXPECT_EQ(Game().GetTime(), 200);
}

TEST_F(Modes, ALevelWithoutDataBorrowsFromTheNextTen) {
  Step unknownShape = Bars(1);
  unknownShape.ironModes[0].spriteName = "teapot";
  WriteLevel("9100", Bars(1), unknownShape);
  WriteLevel("9004_Replace", Bars(2), Bars(1));
  config.levelsReplaces = {9004};
  // Level 3 is 9100, whose hard step names an unknown shape. The ten entries after it end with
  // 9004, which is read from its replacement with two bars. From level 2, entry -1, the ten end
  // with -11, so the search fails there and the game goes home.
  SetLadder("[9001, -1, 9100, -3, -4, -5, -6, -7, -8, -9, -10, -11, 9004]");
  Play();
  EXPECT_EQ(views.level.LevelName, "Level 3");
  EXPECT_EQ(Board().RemainingIronCount(), 2);

  Game().BackToHome();
  player.CurrentLevel = 1;
  Play();
  WinLevel();
  const int& homecomings = Count<ListenType::BackToHome>();
  EXPECT_FALSE(Game().LevelCtrl().LoadNextStep());
  EXPECT_EQ(homecomings, 1);
  EXPECT_TRUE(LoggedError("LevelData_-11 not found"));
}

TEST_F(Modes, TheDailyLevelFollowsTheDayAndLeavesTheLadderAlone) {
  player.WinStreakData.WinStreakCount = 5;
  // Three daily levels repeat, so day 3 gives 1 again and day 7 gives 7 % 3 + 1 = 2; a day before
  // the start gives 1 rather than wrapping to 3. The last row leaves level 2, hence the 200 s
  // below.
  for (const auto& [days, level] : {std::pair{-4, 1}, {0, 1}, {2, 3}, {3, 1}, {7, 2}}) {
    features.day = DateTime(2024, 1, 1).AddDays(days);
    Play(GameModeType::DailyChallenge);
    EXPECT_EQ(player.CurrentDailyChallLevel, level) << days;
  }
  ReachHardStep();
  EXPECT_FALSE(views.bannerOffersWinStreak);
  views.closeBanner();
  EXPECT_EQ(Game().GetTime(), 200);
  Game().LevelCtrl().WinStep();
  engine.RunFor(5);
  EXPECT_EQ(features.completedDays, 1);
  EXPECT_EQ(player.CurrentLevel, 3);
  EXPECT_EQ(player.WinStreakData.WinStreakCount, 5);
}

TEST_F(Modes, TheDeveloperMovesWalkSteps) {
  Play();
  // Forward goes from step to step, back to the normal step of the level before. The clock has to
  // run on the hard step too, although nothing here closes a banner.
  for (const auto& [forward, name, isHard] :
       {std::tuple{true, "Level 3", true}, {true, "Level 4", false}, {false, "Level 3", false}}) {
    Game().LevelCtrl().CheatLoadSiblingStep(forward);
    AwaitBoard();
    EXPECT_EQ(views.level.LevelName, name);
    EXPECT_EQ(views.level.IsHardLevel, isHard);
    EXPECT_TRUE(Game().IsCountTime());
  }
  // A number past the ladder ends at its last level, here 4.
  Game().LevelCtrl().CheatSetLevel(99);
  AwaitBoard();
  EXPECT_EQ(player.CurrentLevel, 4);
}

}  // namespace
}  // namespace qf::gameplay
