/*
 * Runs the two race events, the screw race and the sky race, against simulated opponents whose
 * points follow from the elapsed time and a table of paces. Tests write the save and the tables
 * first, start the game, join a race, and then skip time or broadcast wins. They check ranking,
 * timeouts, payment, restarts, opening days and the repair of damaged data. The last test measures
 * the layout of both race pages in several window shapes.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "events/race/balloon_rise_manager.h"
#include "events/race/level_race_manager.h"
#include "events/race/races.h"
#include "foundation/bus/event_bus.h"
#include "foundation/clock/world_time_api.h"
#include "foundation/inventory/user_data_manager.h"
#include "support/game_test.h"
#include "ui/layout/screen_edges.h"
#include "ui/ui_manager.h"

namespace qf::events {
namespace {

using testing::ElementsAre;

constexpr double kMinute = 60;
constexpr double kDay = 24 * 60 * kMinute;

TEST(RaceRanking, TiesFallByTheExchangeSort) {
  const auto rank = [](int player, const std::vector<int>& dummies) {
    return RaceEventRankController::RankByPoints(player, dummies).player;
  };
  // The player enters the sort first and swaps with each higher score in turn. For 3 against {3,
  // 5} the swap with the 5 drops the player behind the equal opponent, to place 2, while {5, 3}
  // leaves the player ahead of it.
  EXPECT_EQ(rank(5, {5, 5, 2}), 0);
  EXPECT_EQ(rank(3, {5, 3}), 1);
  EXPECT_EQ(rank(3, {3, 5}), 2);
  // Here the lowest value gets rank 0, and equal values keep their order.
  EXPECT_THAT(RaceEventRankController::GetRanks({30, 10, 30, 20}), ElementsAre(2, 0, 3, 1));
}

class RaceTest : public test::GameTest {
 protected:
  // Written before the start, because the game reads its save there. A test that needs another
  // record overwrites it.
  RaceTest() { WriteSave(DataType::UserData, R"({"CurrentLevel":30})"); }

  // The same paces, in seconds per level, in all three tables.
  void WriteScrewRace(const std::vector<std::string>& paces) {
    std::string table;
    for (const std::string& pace : paces) {
      table += fmt::format(R"({}{{"segmentLevelTimes":[{}]}})", table.empty() ? "" : ",", pace);
    }
    // The tables are read at the start, so call this before Start or Restart. The reward and the
    // pace table go in as arguments, which spares their braces from being doubled. A reward is 70
    // coins for each of the three places.
    assets.Write("TextAsset/LevelRace.json",
                 fmt::format(R"({{"rankRewards":[{0},{0},{0}],"progress":[{1},{1},{1}]}})",
                             R"({"ListItem":[{"Type":1,"Amount":70}]})", R"({"segments":[)" + table + "]}"));
  }

  void Restart() {
    Close();
    Start();
  }

  static LevelRaceManager& Screw() { return *LevelRaceManager::Instance(); }
  static BalloonRiseManager& Sky() { return *BalloonRiseManager::Instance(); }
  static int Coins() { return UserDataManager::Instance()->GetAmountItem(ItemType::Coin); }
  static std::vector<int> Points() { return Screw().GetAllPoint(WorldTimeAPI::GetCurrentTime()); }

  // Passes through both states in order, since the race's time and wins count only from the
  // second.
  static void Join(RaceEventManager& race) {
    race.SetupState_FindingRacer();
    race.SetupState_Racing();
  }

  static void WinLevels(int count) {
    for (int i = 0; i < count; ++i) Broadcast<ListenType::WinDefaultMode>();
  }
};

TEST_F(RaceTest, OpponentsCycleThroughTheirPacesAndTheSlowestGivesUp) {
  WriteScrewRace({"60,120", "300", "200", "250"});
  Start();
  Join(Screw());
  // The first opponent takes 60 and 120 seconds in turn, so the second point falls at 180 and not
  // yet at 178.
  SkipTime(178);
  EXPECT_THAT(Points(), ElementsAre(1, 0, 0, 0));
  SkipTime(2);
  EXPECT_THAT(Points(), ElementsAre(2, 0, 0, 0));

  SkipTime(30 * kMinute);
  Restart();
  // After 1980 seconds the first would have 22 points but stops at the race's 9. The others have
  // 1980 / 300 = 6, 1980 / 200 = 9 and 1980 / 250 = 7.
  EXPECT_THAT(Points(), ElementsAre(9, 6, 9, 7));
  EXPECT_EQ(Screw().State(), RaceState::Racing);

  SkipTime(15 * kMinute);
  // The second opponent has had time for 9 levels by now but stays at 6. With three opponents at 9
  // the race is lost.
  EXPECT_THAT(Points(), ElementsAre(9, 6, 9, 9));
  EXPECT_EQ(Screw().State(), RaceState::Lose);
  EXPECT_TRUE(Screw().GetPlayerReward().empty());
}

TEST_F(RaceTest, ATimeOutNoticedLateRanksAtTheMomentTimeRanOut) {
  WriteScrewRace({"500", "1000", "1100", "1200"});
  Start();
  Join(Screw());
  WinLevels(4);
  // Saved before the restart, so that the four wins are still there when the timeout is noticed.
  UserDataManager::Instance()->SaveUserData();
  SkipTime(kDay);
  Restart();

  EXPECT_EQ(Screw().State(), RaceState::Win);
  const RaceRanks ranks = Screw().RankCtrl().GetCurrentRanks();
  // At the limit of 3600 seconds the paces give 7, 3, 3 and 3 points, so 4 wins take second place.
  // A day later by the same paces, every opponent would be at 9.
  EXPECT_EQ(ranks.player, 1);
  EXPECT_THAT(ranks.dummies, ElementsAre(0, 2, 3, 4));
}

TEST_F(RaceTest, NothingCountsOrFreezesBeforeTheStart) {
  Start();
  // Asking for the ranks before the race runs must not fix them, and wins while racers are being
  // found must not count.
  Screw().RankCtrl().GetCurrentRanks();
  Screw().SetupState_FindingRacer();
  WinLevels(2);
  Screw().RankCtrl().GetCurrentRanks();
  Screw().SetupState_Racing();
  EXPECT_EQ(Screw().ElapsedCriterions(), 0);
  SkipTime(61 * kMinute);
  EXPECT_EQ(Screw().State(), RaceState::Lose);
}

TEST_F(RaceTest, AWinPaysOnceAndThePaceTablesTakeTurns) {
  WriteScrewRace({"500", "500", "500", "500"});
  Start();
  for (const int next : {1, 2, 0}) {
    const int coins = Coins();
    Join(Screw());
    WinLevels(11);
    // Eleven wins count as nine, the length of the race.
    EXPECT_EQ(Screw().ElapsedCriterions(), 9);
    EXPECT_TRUE(Races().IsEndRaceEvent());
    Screw().CollectWin();
    Restart();
    // A second collection after the restart must pay nothing, so the coins rise by 70 once. Each
    // finished race moves to the next of three tables and then back to the first.
    Screw().CollectWin();
    EXPECT_EQ(Coins(), coins + 70);
    EXPECT_EQ(Screw().State(), RaceState::ReadyToJoin);
    EXPECT_EQ(Screw().Data().Race, next);
  }
}

TEST_F(RaceTest, TheRaceThatEndedShowsItsResultWhileTheOtherRuns) {
  WriteScrewRace({"500", "500", "500", "500"});
  Start();
  Join(Screw());
  Join(Sky());
  WinLevels(2);
  EXPECT_FALSE(Races().IsEndRaceEvent());
  // The third win ends the sky race while the screw race stands at 3 of 9.
  WinLevels(1);
  EXPECT_EQ(Sky().State(), RaceState::Win);
  EXPECT_EQ(Screw().State(), RaceState::Racing);
  EXPECT_TRUE(Races().IsEndRaceEvent());
  EXPECT_EQ(Races::FirstEnded(), &Sky());
  WinLevels(6);
  // The sky race's result has not been collected, yet the screw race now comes first.
  EXPECT_EQ(Races::FirstEnded(), &Screw());
}

TEST_F(RaceTest, TheAnnouncerReportsEachPointOnceAndStopsWithTheRace) {
  WriteScrewRace({"2", "3", "500", "600"});
  Start();
  std::vector<std::pair<int, int>> heard;
  Listen<ListenType::DummyRacerScore>(&Screw(), [&](std::pair<int, int> score) { heard.push_back(score); });
  Join(Screw());
  // At paces of 2 and 3 seconds, points fall at 2, 3 and 4 seconds, each heard as opponent and
  // score. More would be due in the five seconds after the race, but none may be heard.
  RunFor(4.6);
  WinLevels(9);
  Screw().CollectWin();
  RunFor(5);
  EXPECT_THAT(heard, ElementsAre(std::pair(0, 1), std::pair(1, 1), std::pair(0, 2)));
}

TEST_F(RaceTest, TheSkyRaceCountsWinsInARowAndReplaysALostRound) {
  Start();
  Join(Sky());
  WinLevels(2);
  Broadcast<ListenType::Lose>();
  // The loss wiped the first two wins, so two more leave the race open and the third in a row ends
  // it.
  WinLevels(2);
  EXPECT_EQ(Sky().State(), RaceState::Racing);
  WinLevels(1);
  Sky().CollectWin();
  EXPECT_EQ(Sky().EventName(), "Sky Race round II");

  Join(Sky());
  SkipTime(50 * kMinute);
  EXPECT_EQ(Sky().State(), RaceState::Lose);
  Sky().SetupState_ReadyToJoin();
  // Losing leads back to the same round, not to the first.
  EXPECT_EQ(Sky().CurrentRound(), BalloonRiseRound::Round2);
}

TEST_F(RaceTest, EveryDayHasARaceAndAStartOutsideTheWindowResetsOne) {
  WriteSave(DataType::UserData, R"({"CurrentLevel":30,"BalloonRiseData":{"CurrentRound":30}})");
  Start();
  EXPECT_EQ(Sky().CurrentRound(), BalloonRiseRound::Round3);
  // From Monday on.
  for (const bool isSkyOpen : {true, false, false, false, true, true, true}) {
    EXPECT_EQ(Sky().IsActiveEvent(), isSkyOpen);
    EXPECT_NE(Races::FirstActive(), nullptr);
    SkipTime(kDay);
    // Whether the race is open is settled at the start, so a day that passes while the game runs
    // changes nothing until the restart.
    EXPECT_EQ(Sky().IsActiveEvent(), isSkyOpen);
    Restart();
    // Keeps the reset round in the save, so that the following restarts load it.
    if (!Sky().IsActiveEvent()) UserDataManager::Instance()->SaveUserData();
  }
  EXPECT_EQ(Sky().CurrentRound(), BalloonRiseRound::Round1);
}

TEST_F(RaceTest, BadTablesCloseOnlyTheirRace) {
  // In turn: an opponent too few, an opponent without times, and a negative time.
  const std::vector<std::vector<std::string>> badPaces = {
      {"60", "60", "60"}, {"60", "", "60", "60"}, {"1", "1", "1", "-5"}};
  for (const auto& paces : badPaces) {
    WriteScrewRace(paces);
    Restart();
    EXPECT_FALSE(Screw().IsActiveEvent());
    EXPECT_EQ(Races::FirstActive(), &Sky());
  }
  // Two names and a blank line. Now the sky race, open until here, closes as well.
  assets.Write("TextAsset/DummyNames.txt", "Ann\r\n\nBob\n");
  Restart();
  EXPECT_EQ(Races::FirstActive(), nullptr);
}

TEST_F(RaceTest, ADamagedRecordIsBroughtBackIntoRange) {
  WriteSave(DataType::UserData, R"({"CurrentLevel":30,
      "LevelRaceData":{"Race":-7,"State":2,"StartTime":"soon","IsSaveWinRank":true,"WinRank":-3},
      "BalloonRiseData":{"CurrentRound":11,"State":9,"Race":3}})");
  Start();
  EXPECT_EQ(Screw().State(), RaceState::Racing);
  // An unreadable start time gives the race its full hour from now, and the negative rank becomes
  // 0.
  EXPECT_EQ(Screw().RemainTime().TotalMinutes(), 60);
  EXPECT_EQ(Screw().RankCtrl().GetCurrentRanks().player, 0);
  EXPECT_TRUE(Sky().IsActiveEvent());
  EXPECT_EQ(Sky().State(), RaceState::ReadyToJoin);
}

TEST_F(RaceTest, BothRacePagesAreSceneryToEveryEdgeAndShareATallWindowsSpareHeight) {
  struct Window {
    Vec2 pixels;
    bool banner;
  };
  for (const Window window : {Window{{540, 1260}, false}, Window{{540, 1260}, true}, Window{{540, 960}, true}}) {
    // Owning the ad removal takes the banner away, which is how the first window gets its full
    // height.
    WriteSave(DataType::UserData, window.banner ? R"({"CurrentLevel":30})"
                                                : R"({"CurrentLevel":30,"Items":[{"Type":"RemoveAds","Amount":1}]})");
    Start();
    Scene::Current().SetScreen(window.pixels);
    // The checks below mean nothing if the banner is not as the case says, so the test stops here.
    ASSERT_EQ(ui::BannerHeight() > 0, window.banner);
    for (const std::string_view page : {"LevelRaceScreen", "BalloonRiseScreen"}) {
      const std::string named =
          fmt::format("{} at {}x{}{}", page, window.pixels.x, window.pixels.y, window.banner ? " with the banner" : "");
      ui::BaseUIElement& screen = *ui::BaseUIManager::Instance()->Show(ui::UIType::Screen, page, {}, false);
      RunFor(1);
      const Rect canvas = Scene::Canvas().WorldRect();
      const Rect scenery = screen.Child("Scenery")->WorldRect();
      // Before, a flat band of colour lay over the scenery's top on a tall window.
      EXPECT_GE(scenery.max.y, canvas.max.y) << named;
      // At the bottom the scenery may end at the banner's upper edge.
      EXPECT_LE(scenery.min.y, canvas.min.y + ui::BannerHeight()) << named;
      // And all the spare height lay above the title: the bands above the title and below the button are alike.
      const Rect body = screen.Child("Body")->WorldRect();
      const float above = body.max.y - screen.Child("Ribbon")->WorldRect().max.y;
      const float below = screen.Child("Continue")->WorldRect().min.y - body.min.y;
      EXPECT_GT(above, 0) << named;
      EXPECT_GT(below, 0) << named;
      // Neither band may be twice the other, and the upper one must stay under a tenth of the
      // canvas.
      EXPECT_LT(std::max(above, below) / std::min(above, below), 2) << named;
      EXPECT_LT(above / canvas.Size().y, 0.1f) << named;
      screen.Hide();
      RunFor(1);
    }
    Close();
  }
}

}  // namespace
}  // namespace qf::events
