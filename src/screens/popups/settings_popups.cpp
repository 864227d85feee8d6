/*
 * Provides the settings popups for the menu and for a board. The shared base sets its switches
 * from the saved state at each show and passes changes on with haptic feedback. The in-game
 * version also pauses play, resumes it on closing, and adds home and retry, which pass the
 * win-streak warning when a streak is at stake.
 */
#include "engine/canvas/button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibrate_manager.h"
#include "gameplay/win_streak/win_streak_ctrl.h"
#include "screens/play_services.h"
#include "screens/popups/level_exits.h"
#include "screens/popups/level_popup.h"
#include "services/social/native_rating.h"
#include "services/social/sharing_handler.h"

namespace qf::screens {

namespace {

void Share() {
  using namespace services::SharingHandler;
  // The composer is used when there is one, and the share sheet with text otherwise.
  IsComposerAvailable() ? ShareSocialURL() : ShareSheetURLWithText();
}

}  // namespace

// The switches for sound, music and haptics, and the buttons "Rate" and "Share" where the template has them.
class SettingsPopup : public LevelPopup {
 protected:
  void RegisterButtons() override {
    // HandleCloseButton is virtual, so this pointer reaches the override, and over a board both
    // buttons resume play too.
    BindButton("Close", &SettingsPopup::HandleCloseButton);
    BindButton("Outside", &SettingsPopup::HandleCloseButton);
    // Looked up first, because not every template has these two buttons.
    if (FindChild("Rate")) BindButton("Rate", services::NativeRating::RateMyApps);
    if (FindChild("Share")) BindButton("Share", Share);
    // Sound and music only announce that they were toggled, without the new value, while vibration
    // saves the value of the switch.
    BindSwitch("Sound", [](bool) { Broadcast<ListenType::OnSoundToggled>(); });
    BindSwitch("Music", [](bool) { Broadcast<ListenType::OnMusicToggled>(); });
    BindSwitch("Vibration", [](bool isOn) { VibrateManager::Instance()->SaveVibrateState(isOn); });
  }

  void OnShow(const std::any&) override {
    ui::CheckToggle(*Child<Toggle>("Sound"), AudioManager::Instance()->IsSoundOn());
    ui::CheckToggle(*Child<Toggle>("Music"), AudioManager::Instance()->IsMusicOn());
    ui::CheckToggle(*Child<Toggle>("Vibration"), VibrateManager::Instance()->GetVibrateState());
  }

  virtual void HandleCloseButton() { Hide(); }

 private:
  // A plain function pointer accepts only lambdas without captures, so the switch handlers cannot
  // hold on to the popup.
  void BindSwitch(std::string_view name, void (*apply)(bool isOn)) {
    Child<Toggle>(name)->ValueChanged.Connect(this, [apply](bool isOn) {
      ui::UIButtonHapticFeedback();
      apply(isOn);
    });
  }
};

// Behind the gear of the menu pages.
class SettingsHomePopup final : public SettingsPopup {};

// The settings over a board, with the ways out of the level.
class SettingsIngamePopup final : public SettingsPopup {
 private:
  void RegisterButtons() override {
    SettingsPopup::RegisterButtons();
    BindButton("Home", &SettingsIngamePopup::HandleHomeButton);
    BindButton("Retry", &SettingsIngamePopup::HandleRetryButton);
  }

  void OnShow(const std::any& data) override {
    // The base sets the three switches, so it must still be called from here.
    SettingsPopup::OnShow(data);
    PausePlay();
  }

  void HandleCloseButton() override { HideAndResume(); }

  void HandleHomeButton() {
    if (!IsStreakAtStake()) {
      // With nothing to warn about, the popup stays visible but locked until the way home hides
      // it.
      IgnoreTaps();
      return QuitToHome(HideAction());
    }
    Hide();
    WarnBefore(LoseStreakWarningActionType::Home);
  }

  void HandleRetryButton() {
    Hide();
    IsStreakAtStake() ? WarnBefore(LoseStreakWarningActionType::Retry) : QuitToRetry();
  }

  // All three must hold: the default mode, a streak other than 0 and no moves left. A streak of 4
  // with moves remaining therefore leaves without a warning, unlike a retry from the pause popup.
  static bool IsStreakAtStake() {
    return Game().CurrentGameModeType() == GameModeType::Default && Game().WinStreakCtrl().WinStreakCount() != 0 &&
           Game().IsOutOfMoves();
  }
};

QF_COMPONENT(SettingsHomePopup);
QF_COMPONENT(SettingsIngamePopup);

}  // namespace qf::screens
