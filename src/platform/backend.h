#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/reply.h"

namespace qf::platform {

enum class BackendErrorCode { ServiceUnavailable, NotAuthenticated, InvalidParams, NameNotAvailable, FunctionFailed };

struct BackendError {
  BackendErrorCode code = BackendErrorCode::ServiceUnavailable;
  std::string errorMessage;  // fit to show to the player
};

// The answer to a backend call: its value, or else the error.
template <class T = std::monostate>
struct BackendResult {
  bool Ok() const { return !error; }

  T value{};
  std::optional<BackendError> error;
};

template <class T = std::monostate>
using BackendReply = Reply<BackendResult<T>>;

struct LoginRequest {
  std::string titleId;
  std::string deviceModel;
  std::string operatingSystem;
  std::string deviceId;
  bool createAccount = false;
};

struct LoginResult {
  std::string playerId;
  std::string sessionTicket;
  bool newlyCreated = false;
};

struct LeaderboardEntry {
  std::string playerId;
  std::optional<std::string> displayName;
  int position = 0;  // from 0
  int statValue = 0;
};

using Leaderboard = std::vector<LeaderboardEntry>;
using BackendData = std::map<std::string, std::string>;

// The cloud game backend. Every call but Login needs a login first; calls are answered in the order they were made.
class Backend {
 public:
  virtual ~Backend() = default;

  virtual BackendReply<LoginResult> Login(const LoginRequest& request) = 0;
  virtual BackendReply<std::optional<std::string>> GetDisplayName(const std::string& playerId) = 0;
  virtual BackendReply<> UpdateDisplayName(const std::string& name) = 0;

  // A key without a value is left out of the answer.
  virtual BackendReply<BackendData> GetPlayerData(const std::string& playerId, const std::string& key) = 0;
  virtual BackendReply<BackendData> GetReadOnlyData(const std::string& playerId, const std::string& key) = 0;
  virtual BackendReply<BackendData> GetTitleData(const std::string& key) = 0;
  virtual BackendReply<> UpdatePlayerData(const BackendData& data) = 0;

  // Adds `value` to the player's statistic, in its current version.
  virtual BackendReply<> UpdateStatistic(const std::string& statistic, int value) = 0;
  virtual BackendReply<Leaderboard> GetLeaderboard(const std::string& statistic, int count,
                                                   std::optional<int> version) = 0;
  // The player's own entry; one who has not scored yet comes last, with 0.
  virtual BackendReply<Leaderboard> GetOwnLeaderboardEntry(const std::string& statistic,
                                                           std::optional<int> version) = 0;

  virtual BackendReply<> ExecuteFunction(const std::string& name) = 0;
};

}  // namespace qf::platform
