/*
 * Plays the game's backend on the device: accounts, key-value data and statistics live in one
 * local database file. A request comes in through `Serve`, which runs it inside `Transact` and
 * turns refusals and runtime errors into a BackendError. `Transact` opens the database if need be,
 * begins a transaction and rolls the week over before the request runs. The other operations use
 * that open database and the fields set on the way, `now_`, `firstWeek_` and `iteration_`, so they
 * belong inside a request. Weekly rankings mix the players' stored scores with simulated entrants.
 */
#include "platform/local/backend_server.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "platform/local/random_id.h"
#include "platform/local/simulated_entrants.h"

namespace qf::platform {
namespace {

constexpr char kSchema[] = R"(
  CREATE TABLE IF NOT EXISTS accounts (player TEXT PRIMARY KEY, device TEXT NOT NULL UNIQUE, name TEXT);
  CREATE TABLE IF NOT EXISTS data (
    scope INTEGER, owner TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY (scope, owner, key));
  CREATE TABLE IF NOT EXISTS statistics (
    name TEXT, version INTEGER, player TEXT, value INTEGER NOT NULL, PRIMARY KEY (name, version, player));
)";

constexpr char kWeeklyStatistic[] = "WeeklyTournament";
constexpr char kIterationKey[] = "weekly_tournament_iteration";
constexpr char kFirstWeekKey[] = "weekly_tournament_first_week";
constexpr char kPrizeKey[] = "tournament_prize";
constexpr char kClaimFunction[] = "ClaimWeeklyTournamentPrize";
constexpr char kNoOwner[] = "";
constexpr std::size_t kMinNameLength = 3;
constexpr std::size_t kMaxNameLength = 25;

// A request that the server turns down.
struct Refusal {
  BackendError error;
};

[[noreturn]] void Refuse(BackendErrorCode code, std::string message) { throw Refusal{{code, std::move(message)}}; }

// Missing text, text that does not start with a number and values outside an int's range give 0,
// as do negative ones; "12x" gives 12.
int ToCount(const std::optional<std::string>& text) {
  int value = 0;
  if (text) std::from_chars(text->data(), text->data() + text->size(), value);
  return std::max(value, 0);
}

// Weeks begin on Monday at 00:00 UTC; the first Monday of 1970 was its fifth day.
double WeeksSince1970(Instant now) {
  return std::chrono::duration<double, std::chrono::weeks::period>(now.time_since_epoch() - std::chrono::days(4))
      .count();
}

}  // namespace

// Damage gets one fresh start: the file is set aside and the request runs again on a new database,
// so a request must bear being run twice. A refusal reaches the caller with its own code, while
// other runtime errors are logged and become ServiceUnavailable.
std::optional<BackendError> BackendServer::Serve(Instant now, const std::function<void()>& request) {
  now_ = now;
  try {
    try {
      Transact(request);
    } catch (const DatabaseError& error) {
      if (!error.IsDamage()) throw;
      log::Error("{} is damaged ({}) and was set aside", kFileName, error.what());
      SetAside();
      Transact(request);
    }
    return std::nullopt;
  } catch (const Refusal& refusal) {
    return refusal.error;
  } catch (const std::runtime_error& error) {
    log::Error("Backend: {}", error.what());
    return BackendError{BackendErrorCode::ServiceUnavailable, "The service is unavailable."};
  }
}

// Whatever the request throws, a refusal included, closes the database and undoes the whole
// transaction, with the week's rollover in it. The next request opens the database again, and
// `RollWeek` reads its fields afresh and repeats the rollover.
void BackendServer::Transact(const std::function<void()>& request) {
  try {
    if (!database_) {
      // As the game's own files, the database and its journal are regular files of one name, never a link: what
      // stands in their place is moved aside, so that nothing outside the data folder changes.
      for (const std::string& name : {std::string(kFileName), std::string(kFileName) + "-journal"}) {
        files_.MoveAsideUnlessFile(name);
      }
      database_.emplace(files_.PathOf(kFileName));
      database_->Execute(kSchema);
    }
    database_->Execute("BEGIN");
    // A database made anew in mid-run has lost the account that is signed in.
    if (!playerId_.empty()) {
      database_->Query("INSERT OR IGNORE INTO accounts (player, device) VALUES (?, ?)", {playerId_, deviceId_});
    }
    RollWeek();
    request();
    database_->Execute("COMMIT");
  } catch (...) {
    database_.reset();  // closing rolls back
    throw;
  }
}

void BackendServer::SetAside() {
  // `Transact` has closed the database by now. The rename replaces an earlier ".damaged" copy, so
  // just the latest is kept. The old journal must go, since SQLite could otherwise apply it to the
  // new database of the same name.
  const std::string name = kFileName;
  files_.Rename(name, name + ".damaged");
  files_.Remove(name + "-journal");
}

// The iteration never goes back, so turning the clock back cannot pay a week twice.
void BackendServer::RollWeek() {
  const int week = static_cast<int>(std::floor(WeeksSince1970(now_)));
  if (!Get(Scope::Title, kNoOwner, kFirstWeekKey)) {
    Set(Scope::Title, kNoOwner, kFirstWeekKey, std::to_string(week));
    Set(Scope::Title, kNoOwner, kIterationKey, "0");
  }
  firstWeek_ = ToCount(Get(Scope::Title, kNoOwner, kFirstWeekKey));
  iteration_ = ToCount(Get(Scope::Title, kNoOwner, kIterationKey));
  if (week - firstWeek_ <= iteration_) return;

  // If the first week is 2900 and this is 2903, the iteration goes from 0 to 3 and prizes are
  // given for iteration 0 alone; 1 and 2 are not ranked.
  const int finished = std::exchange(iteration_, week - firstWeek_);
  Set(Scope::Title, kNoOwner, kIterationKey, std::to_string(iteration_));
  for (const LeaderboardEntry& entry : Ranking(kWeeklyStatistic, finished)) {
    const int place = entry.position + 1;
    if (place > kPrizePlaces) break;
    // Simulated entrants have no account: they take up places but get no prize.
    if (!database_->Value("SELECT 1 FROM accounts WHERE player = ?", {entry.playerId})) continue;
    // There is room for one prize, so an unclaimed better one stays.
    const int waiting = ToCount(Get(Scope::ReadOnly, entry.playerId, kPrizeKey));
    if (waiting == 0 || place < waiting) Set(Scope::ReadOnly, entry.playerId, kPrizeKey, std::to_string(place));
  }
}

LoginResult BackendServer::Login(const LoginRequest& request) {
  if (request.titleId.empty() || request.deviceId.empty()) {
    Refuse(BackendErrorCode::InvalidParams, "A login needs a title id and a device id.");
  }
  const auto known = database_->Value("SELECT player FROM accounts WHERE device = ?", {request.deviceId});
  if (!known && !request.createAccount) Refuse(BackendErrorCode::NotAuthenticated, "There is no such account.");
  const std::string playerId = known ? *known : RandomId();
  if (!known) database_->Query("INSERT INTO accounts (player, device) VALUES (?, ?)", {playerId, request.deviceId});
  // Set only after the queries above went through, so a refused login leaves the earlier player
  // signed in.
  playerId_ = playerId;
  deviceId_ = request.deviceId;
  return {playerId, RandomId(), !known};
}

std::optional<std::string> BackendServer::DisplayName(const std::string& playerId) {
  SignedIn();
  return database_->Value("SELECT name FROM accounts WHERE player = ?", {playerId});
}

void BackendServer::SetDisplayName(const std::string& name) {
  const std::string& player = SignedIn();
  if (name.size() < kMinNameLength || name.size() > kMaxNameLength) {
    Refuse(BackendErrorCode::InvalidParams, "This name is too short or too long.");
  }
  if (database_->Value("SELECT 1 FROM accounts WHERE name = ? AND player <> ?", {name, player})) {
    Refuse(BackendErrorCode::NameNotAvailable, "This name is taken.");
  }
  database_->Query("UPDATE accounts SET name = ? WHERE player = ?", {name, player});
}

BackendData BackendServer::Data(Scope scope, const std::string& playerId, const std::string& key) {
  SignedIn();
  BackendData data;
  if (const auto value = Get(scope, playerId, key)) data[key] = *value;
  return data;
}

void BackendServer::SetPlayerData(const BackendData& data) {
  for (const auto& [key, value] : data) Set(Scope::Player, SignedIn(), key, value);
}

void BackendServer::AddToStatistic(const std::string& statistic, int value) {
  // Adding 5 to a stored 40 makes 45, and without a row the value itself is stored. `VersionOf`
  // files weekly scores under the current iteration, so a new week starts from nothing.
  database_->Query(
      "INSERT INTO statistics VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET value = value + excluded.value",
      {statistic, VersionOf(statistic), SignedIn(), value});
}

Leaderboard BackendServer::Top(const std::string& statistic, int count, std::optional<int> version) {
  SignedIn();
  Leaderboard board = Ranking(statistic, version.value_or(VersionOf(statistic)));
  if (std::ssize(board) > count) board.resize(std::max(count, 0));
  return board;
}

Leaderboard BackendServer::OwnEntry(const std::string& statistic, std::optional<int> version) {
  const Leaderboard board = Ranking(statistic, version.value_or(VersionOf(statistic)));
  const auto own = std::ranges::find(board, SignedIn(), &LeaderboardEntry::playerId);
  if (own != board.end()) return {*own};
  // Without a score the player comes after everyone on the board, with 0: behind 20 entries, at
  // position 20, as positions count from 0.
  return {{playerId_, DisplayName(playerId_), static_cast<int>(board.size()), 0}};
}

void BackendServer::Execute(const std::string& function) {
  if (function != kClaimFunction) Refuse(BackendErrorCode::InvalidParams, "There is no such function.");
  // The game grants the prize on any success.
  if (ToCount(Get(Scope::ReadOnly, SignedIn(), kPrizeKey)) == 0) {
    Refuse(BackendErrorCode::FunctionFailed, "No prize is waiting.");
  }
  // Done in the same transaction as the check, so a prize pays once and a second claim is refused.
  Set(Scope::ReadOnly, playerId_, kPrizeKey, "0");
}

const std::string& BackendServer::SignedIn() const {
  if (playerId_.empty()) Refuse(BackendErrorCode::NotAuthenticated, "You are not signed in.");
  return playerId_;
}

int BackendServer::VersionOf(const std::string& statistic) const {
  return statistic == kWeeklyStatistic ? iteration_ : 0;
}

Leaderboard BackendServer::Ranking(const std::string& statistic, int version) {
  Leaderboard board;
  // The join leaves out scores whose player has no account. Row order matters because the sort
  // below is stable: of two equal scores, the row with the lower rowid stays ahead.
  for (const Database::Row& row : database_->Query("SELECT player, a.name, value FROM statistics s JOIN accounts a "
                                                   "USING (player) WHERE s.name = ? AND version = ? ORDER BY s.rowid",
                                                   {statistic, version})) {
    board.push_back({.playerId = row[0].value_or(""), .displayName = row[1], .statValue = ToCount(row[2])});
  }
  if (statistic == kWeeklyStatistic && version >= 0 && version <= iteration_) {
    const std::int64_t week = std::int64_t{firstWeek_} + version;
    // A finished week counts in full, and the current one by the share that has passed: on
    // Thursday at noon UTC 3.5 of 7 days are gone, so progress is 0.5. With the clock turned back
    // before that week it stays at 0.
    const double progress = version < iteration_ ? 1 : std::clamp(WeeksSince1970(now_) - week, 0.0, 1.0);
    std::ranges::move(SimulatedEntrants(week, progress), std::back_inserter(board));
  }
  // Real players come first in the list, and so win ties.
  std::ranges::stable_sort(board, std::greater(), &LeaderboardEntry::statValue);
  for (int position = 0; LeaderboardEntry & entry : board) entry.position = position++;
  return board;
}

std::optional<std::string> BackendServer::Get(Scope scope, const std::string& owner, const std::string& key) {
  // Scopes are stored as numbers, so reordering the enumerators would change what saved rows mean.
  return database_->Value("SELECT value FROM data WHERE scope = ? AND owner = ? AND key = ?",
                          {static_cast<int>(scope), owner, key});
}

void BackendServer::Set(Scope scope, const std::string& owner, const std::string& key, const std::string& value) {
  database_->Query("INSERT OR REPLACE INTO data VALUES (?, ?, ?, ?)", {static_cast<int>(scope), owner, key, value});
}

}  // namespace qf::platform
