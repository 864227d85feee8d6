#pragma once

#include <functional>

#include "platform/backend.h"
#include "platform/device_clock.h"
#include "platform/files.h"
#include "platform/local/database.h"

namespace qf::platform {

// The server's half of the local backend: accounts, data, statistics and the weekly tournament, in one SQLite file.
// It is used from the disk lane only.
class BackendServer {
 public:
  static constexpr char kFileName[] = "backend.db";
  // A finished week leaves a prize for the players down to this place.
  static constexpr int kPrizePlaces = 10;

  enum class Scope { Player, ReadOnly, Title };

  explicit BackendServer(Files& files) : files_(files) {}

  // Runs `request`, which calls the operations below, as one transaction at the time `now`.
  std::optional<BackendError> Serve(Instant now, const std::function<void()>& request);

  LoginResult Login(const LoginRequest& request);
  std::optional<std::string> DisplayName(const std::string& playerId);
  void SetDisplayName(const std::string& name);
  BackendData Data(Scope scope, const std::string& playerId, const std::string& key);
  void SetPlayerData(const BackendData& data);
  void AddToStatistic(const std::string& statistic, int value);
  Leaderboard Top(const std::string& statistic, int count, std::optional<int> version);
  Leaderboard OwnEntry(const std::string& statistic, std::optional<int> version);
  void Execute(const std::string& function);

 private:
  void Transact(const std::function<void()>& request);
  void SetAside();
  void RollWeek();
  const std::string& SignedIn() const;
  int VersionOf(const std::string& statistic) const;
  Leaderboard Ranking(const std::string& statistic, int version);
  std::optional<std::string> Get(Scope scope, const std::string& owner, const std::string& key);
  void Set(Scope scope, const std::string& owner, const std::string& key, const std::string& value);

  Files& files_;
  std::optional<Database> database_;
  Instant now_{};
  int firstWeek_ = 0;  // weeks since 1970 of iteration 0
  int iteration_ = 0;
  std::string playerId_;
  std::string deviceId_;
};

}  // namespace qf::platform
