/*
 * Plays the weekly tournament through the game fixture, and checks its row and countdown texts on
 * their own. A helper posts a score, reads it back from the board, then skips a week and restarts,
 * so that a test goes on in the following week. Popups are looked up by type and handled as plain
 * base popups.
 */
#include "engine/text/text.h"
#include "events/tournament/player_ranking_cell_view.h"
#include "events/tournament/tournament_countdown.h"
#include "services/backend/backend_manager.h"
#include "support/game_test.h"
#include "ui/ui_manager.h"

namespace qf::events {

class WeeklyTournamentPopup;
class WeeklyTournamentRewardPopup;

namespace {

constexpr double kWeek = 7 * 24 * 60 * 60;

class TournamentTest : public test::GameTest {
 protected:
  // Tops this week's board and comes back a week later.
  void WinAWeek() {
    WriteSave(DataType::UserData, R"({"CurrentLevel":22})");
    Start();
    services::BackendManager& backend = *services::BackendManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return backend.IsLoginSuccess(); }));
    backend.LeaderboardServices().SubmitStat(services::LeaderboardType::WeeklyTournament, 500);
    OpenBoard();
    EXPECT_EQ(Board().Child<Text>("First/Score")->GetText(), "500");
    EXPECT_EQ(Board().Child<Text>("You/Position")->GetText(), "1");
    SkipTime(kWeek);
    Close();
    Start();
    RunFor(1);
  }

  void OpenBoard() {
    ui::ShowPopup<WeeklyTournamentPopup>();
    RunFor(3);
  }

  static ui::BasePopup& Board() {
    return *ui::BaseUIManager::Instance()->GetExistPopup<WeeklyTournamentPopup, ui::BasePopup>();
  }
  static ui::BasePopup* Prize() {
    return ui::BaseUIManager::Instance()->GetExistPopup<WeeklyTournamentRewardPopup, ui::BasePopup>();
  }
};

TEST_F(TournamentTest, APlaceBeyondThePrizeTableOpensNothing) {
  // Written before WinAWeek starts the game, so even first place has no prize row.
  assets.Write("Config/TournamentRewardData.json", R"({"data":[]})");
  WinAWeek();
  OpenBoard();
  EXPECT_FALSE(Prize());
}

TEST_F(TournamentTest, RowsAndCountdownAreWrittenOut) {
  EXPECT_EQ(ScrollerData::From({.playerId = "AB12CD34"}).name, "PlayerAB12C");
  // Counted to Monday 17 March, 00:00: from Wednesday 06:30 that is 4 days, 17 hours and 30
  // minutes, and the minutes are dropped.
  EXPECT_EQ(TournamentCountdown::TimeLeftText(DateTime(2025, 3, 12, 6, 30)), "04d17h");
  EXPECT_EQ(TournamentCountdown::TimeLeftText(DateTime(2025, 3, 16, 23, 59, 30)), "00d00h");
  EXPECT_EQ(TournamentCountdown::TimeLeftText(DateTime(2025, 3, 17, 1)), "06d23h");
}

}  // namespace
}  // namespace qf::events
