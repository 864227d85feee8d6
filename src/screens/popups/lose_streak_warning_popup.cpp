/*
 * Shows the win streak at risk and lets the player go through with the exit or stay. The exit
 * itself arrives as OnAction in the popup data, so this popup only words the warning and runs it.
 * Close and Continue, bound by the base, resume play, and buying the pack strikes the board.
 */
#include "engine/text/text.h"
#include "gameplay/win_streak/win_streak_ctrl.h"
#include "screens/play_services.h"
#include "screens/popups/level_exits.h"
#include "screens/popups/lightning_popup.h"

namespace qf::screens {

// Stands between the player and a retry or a way home that would end the win streak.
class LoseStreakWarningPopup final : public LightningPopup {
 private:
  void OnInit() override { Run(OfferPack("lose_streak_warning_popup")); }

  void RegisterButtons() override {
    LightningPopup::RegisterButtons();
    BindButton("Action", &LoseStreakWarningPopup::HandleActionButton);
  }

  void OnShow(const std::any& data) override {
    const auto* given = ui::DataAs<LoseStreakWarningPopupData>(data);
    // Without data the streak is read from the game, and the action type stays None with no action
    // to run.
    popupData_ = given ? *given : LoseStreakWarningPopupData{.CurrentStreak = Game().WinStreakCtrl().WinStreakCount()};
    Child<Text>("Streak")->SetText(std::to_string(popupData_.CurrentStreak));
    // With no exit named, the message and the button label keep the text they have.
    if (popupData_.ActionType == LoseStreakWarningActionType::None) return;
    const bool isHome = popupData_.ActionType == LoseStreakWarningActionType::Home;
    Child<Text>("Message")->SetText(isHome ? "Win streak and bonus boosters will be reset if back to home."
                                           : "Win streak and bonus boosters will be reset if retry level.");
    Child<Text>("Action/Label")->SetText(isHome ? "Home" : "Retry");
  }

  void HandleActionButton() {
    Hide();
    // Runs before Lose is broadcast, so a retry logs its level end before listeners hear of the
    // loss.
    if (popupData_.OnAction) popupData_.OnAction();
    Broadcast<ListenType::Lose>();
  }

  LoseStreakWarningPopupData popupData_;
};

QF_COMPONENT(LoseStreakWarningPopup);

}  // namespace qf::screens
