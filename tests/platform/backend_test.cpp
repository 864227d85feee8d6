/*
 * Runs the local backend through the client interface, covering accounts, display names, the
 * weekly tournament and recovery of its database file. Each call is awaited to its end, and weeks
 * pass only by advancing the platform's clock. Most calls act for the logged-in account, so a test
 * logs in first, and Login() keeps the player id that Prize() then reads. Rivals are simulated and
 * go on scoring as the clock moves.
 */
#include <filesystem>
#include <set>

#include "platform/local/backend_server.h"
#include "platform/local/simulated_entrants.h"
#include "support/platform_fixture.h"
#include "support/temp_folder.h"

namespace qf::platform {
namespace {

constexpr char kWeekly[] = "WeeklyTournament";
constexpr char kClaim[] = "ClaimWeeklyTournamentPrize";
// In seconds, 86400, the unit the clock is advanced by.
constexpr double kDay = 24 * 60 * 60;

class BackendTest : public test::PlatformTest {
 protected:
  Backend& Cloud() { return platform->Backend(); }

  LoginResult Login(const std::string& device = "phone") {
    const auto login = Await(Cloud().Login({.titleId = "title", .deviceId = device, .createAccount = true}));
    EXPECT_TRUE(login.Ok());
    player = login.value.playerId;
    return login.value;
  }

  LeaderboardEntry Own() { return Await(Cloud().GetOwnLeaderboardEntry(kWeekly, {})).value.at(0); }
  Leaderboard Top(int count) { return Await(Cloud().GetLeaderboard(kWeekly, count, {})).value; }
  std::string Prize() { return Await(Cloud().GetReadOnlyData(player, "tournament_prize")).value["tournament_prize"]; }
  std::string Iteration() {
    return Await(Cloud().GetTitleData("weekly_tournament_iteration")).value["weekly_tournament_iteration"];
  }

  std::string player;
};

TEST_F(BackendTest, ADeviceKeepsItsAccountAndItsName) {
  EXPECT_EQ(Await(Cloud().UpdateDisplayName("Early")).error->code, BackendErrorCode::NotAuthenticated);
  const LoginResult first = Login();
  EXPECT_TRUE(first.newlyCreated);
  // The quote and the SQL after it must be stored and returned as plain text, character for
  // character.
  const std::string awkward = "x'); DROP TABLE data;--";
  EXPECT_TRUE(Await(Cloud().UpdateDisplayName(awkward)).Ok());

  // Starting again shows that the account and name were read from storage, not from memory.
  Restart();
  EXPECT_FALSE(Login().newlyCreated);
  EXPECT_EQ(player, first.playerId);
  EXPECT_EQ(Await(Cloud().GetDisplayName(player)).value, awkward);

  EXPECT_NE(Login("tablet").playerId, first.playerId);
  EXPECT_EQ(Await(Cloud().UpdateDisplayName(awkward)).error->code, BackendErrorCode::NameNotAvailable);
}

TEST_F(BackendTest, ScoresAddUpAmongRivalsWhoKeepPlaying) {
  Login();
  // Places count from zero, so a newcomer behind N rivals stands at N. That is also why a place
  // can index the list below.
  EXPECT_EQ(Own().position, kSimulatedEntrantCount);
  for (int win = 0; win < 3; ++win) Await(Cloud().UpdateStatistic(kWeekly, 1));
  const LeaderboardEntry monday = Own();
  EXPECT_EQ(monday.statValue, 3);
  EXPECT_EQ(Top(500).at(monday.position).playerId, player);

  platform->Clock().Advance(5 * kDay);
  // The player's score has not changed, so the place can only get worse by rivals passing it.
  EXPECT_GT(Own().position, monday.position);
  const Leaderboard top = Top(50);
  EXPECT_TRUE(std::ranges::is_sorted(top, std::greater(), &LeaderboardEntry::statValue));
  std::set<std::optional<std::string>> names;
  for (const LeaderboardEntry& entry : top) names.insert(entry.displayName);
  // Fifty distinct names for fifty entries, so no two rivals near the top share one.
  EXPECT_EQ(names.size(), 50u);
}

TEST_F(BackendTest, ARankedWeekPaysOnePrizeOnce) {
  Login();
  Await(Cloud().UpdateStatistic(kWeekly, 500));
  platform->Clock().Advance(6.49 * kDay);
  EXPECT_EQ(Iteration(), "0");
  EXPECT_FALSE(Await(Cloud().ExecuteFunction(kClaim)).Ok());

  // The week turns between 6.49 and 6.51 days after the start, and these two steps stand on either
  // side of it.
  platform->Clock().Advance(0.02 * kDay);
  EXPECT_EQ(Iteration(), "1");
  EXPECT_EQ(Own().statValue, 0);
  EXPECT_EQ(Prize(), "1");
  EXPECT_TRUE(Await(Cloud().ExecuteFunction(kClaim)).Ok());
  EXPECT_FALSE(Await(Cloud().ExecuteFunction(kClaim)).Ok());

  // Turning the clock back and forward again does not end the week twice.
  platform->Clock().Advance(-3 * kDay);
  EXPECT_EQ(Iteration(), "1");
  platform->Clock().Advance(3 * kDay);
  // The prize was claimed above. Had the week ended a second time, it would be 1 again.
  EXPECT_EQ(Prize(), "0");
}

TEST_F(BackendTest, ALowPlaceEarnsNothingAndDoesNotReplaceAWaitingPrize) {
  Login();
  // The rows build on each other: the 1 won by the second score is never claimed, so it must
  // outlast the poor third score.
  for (const auto& [score, prize] : {std::pair{1, ""}, {500, "1"}, {1, "1"}}) {
    Await(Cloud().UpdateStatistic(kWeekly, score));
    platform->Clock().Advance(21 * kDay);
    EXPECT_EQ(Prize(), prize);
  }
  // Three rounds of 21 days make nine weeks, and weeks skipped in a single jump are counted as
  // well.
  EXPECT_EQ(Iteration(), "9");
}

TEST_F(BackendTest, ADamagedDatabaseIsSetAsideAndMadeAnew) {
  const std::string rubbish(5000, '?');
  data.Write(BackendServer::kFileName, rubbish);
  EXPECT_TRUE(Login().newlyCreated);
  EXPECT_TRUE(test::LoggedError("backend.db is damaged"));
  EXPECT_EQ(ReadFile("backend.db.damaged"), rubbish);

  // This time the file is spoilt while the player is logged in, and the next call must still
  // succeed.
  data.Write(BackendServer::kFileName, rubbish);
  EXPECT_TRUE(Await(Cloud().UpdateStatistic(kWeekly, 2)).Ok());
  EXPECT_EQ(Own().statValue, 2);
}

// A link planted by the database's name leads nowhere outside the data folder: it is moved aside.
TEST_F(BackendTest, ALinkByTheDatabasesNameIsMovedAsideAndNothingOutsideChanges) {
  const test::TempFolder elsewhere;
  const std::filesystem::path outside = std::filesystem::path(elsewhere.Path()) / "outside.db";
  // The link's target does not exist yet. Opening the database through the link would create it,
  // which is what the check on the outside path would catch.
  std::filesystem::create_symlink(outside, std::filesystem::path(data.Path()) / BackendServer::kFileName);
  EXPECT_TRUE(Login().newlyCreated);
  EXPECT_FALSE(std::filesystem::exists(outside));
  EXPECT_TRUE(test::LoggedError("backend.db is not a file that the game wrote, so it was moved aside"));
}

}  // namespace
}  // namespace qf::platform
