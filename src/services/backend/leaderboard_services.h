#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <optional>

#include "engine/core/signal.h"
#include "engine/task/task.h"
#include "platform/backend.h"

namespace qf::services {

// The member names are the backend's names of the statistics.
BOOST_DEFINE_ENUM_CLASS(LeaderboardType, HighLevel, WeeklyTournament)

// Leaderboards and the weekly tournament. Any callback may be empty. They come in a later frame, so they should hold
// handles, not `this`.
class ILeaderboardServices {
 public:
  using BoardCallback = std::function<void(const platform::Leaderboard&)>;

  virtual ~ILeaderboardServices() = default;

  // With no version, of the current one.
  virtual void RequestLeaderboard(LeaderboardType type, int count, std::optional<int> version,
                                  BoardCallback callbackOnSuccess, Action callbackOnFail) = 0;
  virtual void RequestSelfLeaderboard(LeaderboardType type, std::optional<int> version, BoardCallback callbackOnSuccess,
                                      Action callbackOnFail) = 0;
  // The backend adds `stat` to the player's score.
  virtual void SubmitStat(LeaderboardType type, int stat, Action callbackOnSuccess = {},
                          Action callbackOnFail = {}) = 0;
  // 0 after an error.
  virtual Task<int> GetTournamentIteration() = 0;
  // The place, from 1, of a waiting prize; 0 for none and after an error.
  virtual Task<int> GetTournamentPrizePosition() = 0;
  virtual void ClaimTournamentReward(int position, Action callbackOnSuccess, Action callbackOnFail) = 0;
};

class BackendLeaderboardServices final : public ILeaderboardServices, public Object {
 public:
  static constexpr char kClaimFunction[] = "ClaimWeeklyTournamentPrize";

  void RequestLeaderboard(LeaderboardType type, int count, std::optional<int> version, BoardCallback callbackOnSuccess,
                          Action callbackOnFail) override;
  void RequestSelfLeaderboard(LeaderboardType type, std::optional<int> version, BoardCallback callbackOnSuccess,
                              Action callbackOnFail) override;
  void SubmitStat(LeaderboardType type, int stat, Action callbackOnSuccess, Action callbackOnFail) override;
  Task<int> GetTournamentIteration() override;
  Task<int> GetTournamentPrizePosition() override;
  void ClaimTournamentReward(int position, Action callbackOnSuccess, Action callbackOnFail) override;
};

}  // namespace qf::services
