/*
 * Pauses play while open and routes the player back to the board, to a retry or home. On a ladder
 * board with no move left, both exits go through the lightning offer, and otherwise a win streak
 * may call for the warning. A bundle pack is also offered, and buying it resumes play.
 */
#include "gameplay/modes/game_mode.h"
#include "gameplay/win_streak/win_streak_ctrl.h"
#include "screens/play_services.h"
#include "screens/popups/level_exits.h"
#include "screens/popups/level_popup.h"
#include "store/shop/shop_manager.h"
#include "store/shop/shop_sections.h"
#include "ui/ui_manager.h"

namespace qf::screens {

class AddOneLightingPopup;

namespace {

bool IsLadder() { return Game().CurrentGameModeType() == GameModeType::Default; }
bool IsStuck() { return IsLadder() && Game().IsOutOfMoves(); }
bool HasStreak() { return IsLadder() && Game().WinStreakCtrl().WinStreakCount() > 0; }

// The given exit becomes the offer's leave action, so it runs only if the player turns the
// lightning down by tapping to close.
void OfferLightning(Action otherwise) { ui::ShowPopup<AddOneLightingPopup>(AddOneLightingPopupData{otherwise}); }

}  // namespace

// Resume, retry or home. On the ladder, leaving passes the lightning offer or the win-streak warning first.
class PauseGamePopup final : public LevelPopup {
 private:
  void OnInit() override {
    FollowWallet();
    Run(OfferPack());
  }

  Task<> OfferPack() {
    co_await store::ShopManager::WhenReady();
    const store::BundlePackage* pack = store::ShopManager::Instance()->GetPauseGamePackage();
    // No pack, or a cell that could not be set up, ends the task before a purchase listener is
    // added.
    if (!pack ||
        !store::InitPackage<store::ShopBundlePackUI>(*pack, *Child("Pack"), {"pause_game_popup", ClassName()})) {
      co_return;
    }
    Listen<ListenType::PurchaseIAPSuccess>(this, [this, pack](const std::string& productId) {
      // The group stops being interactable once the player is on the way home, and a purchase that
      // completes then must not resume play.
      if (productId == pack->productId && IsOpen() && Group().IsInteractable()) HideAndResume();
    });
  }

  void RegisterButtons() override {
    BindButton("Close", &PauseGamePopup::HideAndResume);
    BindButton("Resume", &PauseGamePopup::HideAndResume);
    BindButton("Home", &PauseGamePopup::HandleHomeButton);
    BindButton("Retry", &PauseGamePopup::HandleRetryButton);
  }

  void OnShow(const std::any&) override { PausePlay(); }

  void HandleHomeButton() {
    // Asked first, so a stuck player with a streak sees the lightning offer and not the warning.
    if (IsStuck()) {
      Hide();
      OfferLightning([] { QuitToHome(); });
    } else if (HasStreak() && Game().CurrentStep() == gameplay::GameMode::kHardStep) {
      Hide();
      WarnBefore(LoseStreakWarningActionType::Home);
    } else {
      // No other popup follows here, so this one stays up, locked, until the hide action runs
      // behind the fade.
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
