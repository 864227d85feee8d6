#include "gameplay/modes/game_mode.h"
#include "gameplay/win_streak/win_streak_ctrl.h"
#include "screens/play_services.h"
#include "screens/popups/level_exits.h"
#include "screens/popups/level_popup.h"
#include "ui/ui_manager.h"

namespace qf::screens {

class AddOneLightingPopup;

namespace {

bool IsLadder() { return Game().CurrentGameModeType() == GameModeType::Default; }
bool IsStuck() { return IsLadder() && Game().IsOutOfMoves(); }
bool HasStreak() { return IsLadder() && Game().WinStreakCtrl().WinStreakCount() > 0; }

void OfferLightning(Action otherwise) { ui::ShowPopup<AddOneLightingPopup>(AddOneLightingPopupData{otherwise}); }

}  // namespace

// Resume, retry or home. On the ladder, leaving passes the lightning offer or the win-streak warning first.
class PauseGamePopup final : public LevelPopup {
 private:
  void OnInit() override { FollowWallet(); }

  void RegisterButtons() override {
    BindButton("Close", &PauseGamePopup::HideAndResume);
    BindButton("Resume", &PauseGamePopup::HideAndResume);
    BindButton("Home", &PauseGamePopup::HandleHomeButton);
    BindButton("Retry", &PauseGamePopup::HandleRetryButton);
  }

  void OnShow(const std::any&) override { PausePlay(); }

  void HandleHomeButton() {
    if (IsStuck()) {
      Hide();
      OfferLightning([] { QuitToHome(); });
    } else if (HasStreak() && Game().CurrentStep() == gameplay::GameMode::kHardStep) {
      Hide();
      WarnBefore(LoseStreakWarningActionType::Home);
    } else {
      IgnoreTaps();
      QuitToHome(HideAction());
    }
  }

  void HandleRetryButton() {
    Hide();
    if (IsStuck()) return OfferLightning(QuitToRetry);
    if (HasStreak()) return WarnBefore(LoseStreakWarningActionType::Retry);
    QuitToRetry();
  }
};

QF_COMPONENT(PauseGamePopup);

}  // namespace qf::screens
