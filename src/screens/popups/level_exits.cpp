/*
 * Carries out leaving a level by home or retry, directly or by way of the win-streak warning. The
 * direct exits log a level end that is not a win, and both ways out broadcast an advert reason.
 * WarnBefore leaves nothing itself: it packs the exit into the popup data as an action.
 */
#include "screens/popups/level_exits.h"

#include "gameplay/win_streak/win_streak_ctrl.h"
#include "screens/play_services.h"
#include "ui/ui_manager.h"

namespace qf::screens {

class LoseStreakWarningPopup;

namespace {

using services::LevelEndReason;

void LogLevelEnd(LevelEndReason withMoves, LevelEndReason outOfMoves) {
  Analytics().LogLevelEndEvent(Game().CurrentGameModeType(), /*win=*/false,
                               Game().IsOutOfMoves() ? outOfMoves : withMoves);
}

void GoHome(Action behindFade) {
  Analytics().LogEvent(services::EventNames::game_play_click_home, "success", true);
  Game().BackToHome([behindFade] {
    // Broadcast from the callback of BackToHome, ahead of the caller's own step, which is often
    // hiding a popup.
    Broadcast<ListenType::OnLoseWatchAd>(AdsReason::back_home);
    if (behindFade) behindFade();
  });
}

}  // namespace

void QuitToHome(Action behindFade) {
  GoHome(std::move(behindFade));
  LogLevelEnd(LevelEndReason::BackToHome, LevelEndReason::BackToHomeWhenOutOfMoves);
}

void QuitToRetry() {
  // Logged before the retry is broadcast, so that IsOutOfMoves still describes the board being
  // left.
  LogLevelEnd(LevelEndReason::Retry, LevelEndReason::RetryWhenOutOfMoves);
  Broadcast<ListenType::OnGameTarnwickRetry>();
  Broadcast<ListenType::OnLoseWatchAd>(AdsReason::level_retry);
  Analytics().LogEvent(services::EventNames::game_play_click_retry, "success", true);
}

void WarnBefore(LoseStreakWarningActionType action) {
  // Going home by way of the warning reports no level end.
  const Action leave = action == LoseStreakWarningActionType::Home ? Action([] { GoHome({}); }) : Action(QuitToRetry);
  ui::ShowPopup<LoseStreakWarningPopup>(
      LoseStreakWarningPopupData{Game().WinStreakCtrl().WinStreakCount(), action, leave});
}

}  // namespace qf::screens
