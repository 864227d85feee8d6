/*
 * Loads the weekly leaderboard and spreads it over a podium, a list and the player's own row. One
 * coroutine fetches the board and then the player's entry, in that order, because the own row
 * takes its place from the board. A second, independent coroutine asks the backend for a prize and
 * opens the reward popup. Once that prize is claimed, a bus event blanks the view and loads it
 * again.
 */
#include "events/tournament/weekly_contest_ui.h"

#include <algorithm>

#include "events/tournament/tournament_reward_data.h"
#include "foundation/bus/event_bus.h"
#include "services/backend/backend_manager.h"
#include "ui/ui_manager.h"

namespace qf::events {

class WeeklyTournamentRewardPopup;

namespace {

using services::BackendManager;
using BoardAnswer = Answer<std::optional<platform::Leaderboard>>;

constexpr auto kStatistic = services::LeaderboardType::WeeklyTournament;
constexpr int kBoardSize = 50;
constexpr float kPauseBeforeRequest = 1;

// The two callbacks of a request, which set the answer to the entries or to none.
auto OnSuccess(BoardAnswer answer) {
  // Captures the answer by value, since the parameter is gone by the time the backend calls back.
  return [answer](const platform::Leaderboard& entries) { answer.Set(entries); };
}

auto OnFailure(BoardAnswer answer) {
  return [answer] { answer.Set(std::nullopt); };
}

}  // namespace

QF_COMPONENT(WeeklyContestUI);

void WeeklyContestUI::Configure(const Attributes&) {
  topRankingUIs_ = {Child<PlayerRankingCellView>("First"), Child<PlayerRankingCellView>("Second"),
                    Child<PlayerRankingCellView>("Third")};
  scrollerController_ = Child<ScrollerController>("List");
  yourRankingUI_ = Child<PlayerRankingCellView>("You");
  countdown_ = Child<TournamentCountdown>("Timer");
  caculatingNotice_ = Child("Calculating");
}

void WeeklyContestUI::Awake() {
  Listen<ListenType::ClaimWeeklyTournamentReward>(this, &WeeklyContestUI::OnClaimReward);
  // Turns off the notice on the home page's button, as the player is now looking at the
  // tournament.
  Broadcast<ListenType::UserHasTournamentReward>(false);
}

Task<> WeeklyContestUI::RequestLeaderBoadAsync() {
  const Handle<ui::BaseUIManager> ui = ui::BaseUIManager::Instance();
  // Without a login there is nothing to request, so only the countdown is written, by the device's
  // clock.
  if (!BackendManager::Instance()->IsLoginSuccess()) {
    countdown_->ShowLocalExpireTime();
    ui->UnloadSpinner();
    co_return;
  }

  services::ILeaderboardServices& leaderboards = BackendManager::Instance()->LeaderboardServices();
  ui->LoadSpinner();
  co_await Delay(kPauseBeforeRequest);
  co_await leaderboards.GetTournamentIteration();

  BoardAnswer boardAnswer;
  leaderboards.RequestLeaderboard(kStatistic, kBoardSize, {}, OnSuccess(boardAnswer), OnFailure(boardAnswer));
  // Runs on its own, so a slow time service does not hold up the board.
  countdown_->Run(countdown_->ShowExpireTime());
  const std::optional<platform::Leaderboard> board = co_await boardAnswer;
  // From the spinner's start on, each way out must unload it; `OnRequestFailed` does so for the
  // two failures.
  if (!board) co_return OnRequestFailed();
  ShowBoard(*board);

  BoardAnswer ownAnswer;
  leaderboards.RequestSelfLeaderboard(kStatistic, {}, OnSuccess(ownAnswer), OnFailure(ownAnswer));
  const std::optional<platform::Leaderboard> own = co_await ownAnswer;
  if (!own) co_return OnRequestFailed();
  if (!own->empty()) ShowOwnRow(own->front(), *board);
  ui->UnloadSpinner();
}

void WeeklyContestUI::ShowBoard(const platform::Leaderboard& board) {
  // Fewer than three entries cannot fill the podium, so the notice stays up beside the places that
  // are known.
  caculatingNotice_->SetActive(board.size() < topRankingUIs_.size());
  std::vector<ScrollerData> rest;
  for (std::size_t i = 0; i < board.size(); ++i) {
    if (i < topRankingUIs_.size()) {
      topRankingUIs_[i]->SetData(ScrollerData::From(board[i]));
    } else {
      rest.push_back(ScrollerData::From(board[i]));
    }
  }
  // With 50 entries the podium takes 0 to 2 and the list gets 47. With three or fewer the list is
  // left as it was.
  if (!rest.empty()) scrollerController_->LoadData(std::move(rest));
}

void WeeklyContestUI::ShowOwnRow(const platform::LeaderboardEntry& own, const platform::Leaderboard& board) {
  ScrollerData row = ScrollerData::From(own);
  const auto listed = std::ranges::find(board, own.playerId, &platform::LeaderboardEntry::playerId);
  // The place comes from the loaded board, not from the own entry. A player who is not among the
  // entries requested gets no position, shown as "--".
  row.position = listed == board.end() ? ScrollerData::kNoPosition : listed->position + 1;
  yourRankingUI_->SetData(row);
}

void WeeklyContestUI::OnRequestFailed() {
  caculatingNotice_->SetActive(true);
  ui::BaseUIManager::Instance()->UnloadSpinner();
  Broadcast<ListenType::OnWinPopupRequestLeaderBoardFail>();
}

Task<> WeeklyContestUI::CheckRewardAsync() {
  if (!BackendManager::Instance()->IsLoginSuccess()) co_return;
  const int position = co_await BackendManager::Instance()->GetTournamentPrizePosition();
  // Prize positions count from 1, and 0 means no prize. The table and the popup count from 0, so
  // position 3 is passed on as place 2.
  if (position == 0) co_return;
  if (TournamentRewardData::Shared().Find(position - 1)) {
    ui::ShowPopup<WeeklyTournamentRewardPopup>(position - 1);
  } else {
    log::Error("The tournament's prize table has no place {}", position);
  }
}

void WeeklyContestUI::OnClaimReward() {
  // A default row shows "--", an empty name and 0, so no old standings remain while the new
  // request runs.
  for (PlayerRankingCellView* top : topRankingUIs_) top->SetData({});
  yourRankingUI_->SetData({.name = "You"});
  scrollerController_->LoadData({});
  Run(RequestLeaderBoadAsync());
}

}  // namespace qf::events
