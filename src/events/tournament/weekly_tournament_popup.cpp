/*
 * Opens the leaderboard and starts two independent coroutines on it: one loads the board, the
 * other looks for a prize. Both run on the contest component, not on the popup.
 */
#include "events/tournament/weekly_contest_ui.h"
#include "ui/elements/base_popup.h"

namespace qf::events {

// The frame round the weekly leaderboard.
class WeeklyTournamentPopup : public ui::BasePopup {
 protected:
  void OnInit() override { weeklyContest_ = Child<WeeklyContestUI>("Contest"); }
  void RegisterButtons() override { BindClose(); }

  void OnShow(const std::any&) override {
    weeklyContest_->Run(weeklyContest_->RequestLeaderBoadAsync());
    weeklyContest_->Run(weeklyContest_->CheckRewardAsync());
  }

 private:
  Handle<WeeklyContestUI> weeklyContest_;
};
QF_COMPONENT(WeeklyTournamentPopup);

}  // namespace qf::events
