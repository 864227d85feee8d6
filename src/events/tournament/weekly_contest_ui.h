#pragma once

#include <array>

#include "events/tournament/player_ranking_cell_view.h"
#include "events/tournament/tournament_countdown.h"

namespace qf::events {

// The weekly leaderboard: a podium for the first three, a list of the rest, the player's own row and the time left.
class WeeklyContestUI : public Component {
 public:
  // Shows the busy spinner meanwhile. Whatever cannot be loaded keeps what it shows.
  Task<> RequestLeaderBoadAsync();
  // Opens the prize popup when a finished week has left a prize.
  Task<> CheckRewardAsync();

 protected:
  void Configure(const Attributes& attributes) override;
  void Awake() override;

 private:
  void ShowBoard(const platform::Leaderboard& board);
  void ShowOwnRow(const platform::LeaderboardEntry& own, const platform::Leaderboard& board);
  void OnRequestFailed();
  void OnClaimReward();

  std::array<Handle<PlayerRankingCellView>, 3> topRankingUIs_;
  Handle<ScrollerController> scrollerController_;
  Handle<PlayerRankingCellView> yourRankingUI_;
  Handle<TournamentCountdown> countdown_;
  Handle<Node> caculatingNotice_;
};

}  // namespace qf::events
