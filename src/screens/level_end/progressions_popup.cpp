#include "screens/level_end/progressions_popup.h"

#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/game_config.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/control/level_ctrl.h"
#include "services/analytics/analytics_manager.h"
#include "services/backend/backend_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets/progress_section.h"

namespace qf::daily {
class DailyChallengePopup;
}

namespace qf::screens {

class EndGamePopup;
class HomeScrollScreen;

namespace {

// One frame for the layout, and half a second for the popup to arrive.
constexpr int kFramesBeforeSections = 31;
constexpr float kButtonsFadeTime = 0.2f;
constexpr int kCupsPerLevel = 1;

void SubmitCupToLeaderBoard() {
  services::BackendManager& backend = *services::BackendManager::Instance();
  if (backend.IsLoginSuccess() &&
      UserDataManager::Instance()->CurrentLevel() >= GameConfig::Shared().LeaderBoardLevelUnlock) {
    backend.LeaderboardServices().SubmitStat(services::LeaderboardType::WeeklyTournament, kCupsPerLevel);
  }
}

}  // namespace

QF_COMPONENT(ProgressionsPopup);

void StartPreparedLevel() {
  gameplay::GameManager::Instance()->LevelCtrl().InstanceNextStep();
  Broadcast<ListenType::StartGame>();
}

void ProgressionsPopup::Configure(const Attributes& attributes) {
  BasePopup::Configure(attributes);
  sections_ = GetNode().GetAllInChildren<ui::ProgressSection>();
  buttons_ = Child<CanvasGroup>("Buttons");
}

void ProgressionsPopup::RegisterButtons() {
  Listen<ListenType::OnReachFinalTarnwickLevel>(this, [this] { isFinalLevel_ = true; });
  BindButton("Next", &ProgressionsPopup::HandleNextButton);
  BindButton("Home", &ProgressionsPopup::HandleHomeButton);
}

void ProgressionsPopup::OnShow(const std::any&) {
  for (ui::ProgressSection* section : sections_) {
    section->SetActive(false);
    section->OnLevelWon();
  }
  gameplay::GameManager::Instance()->LevelCtrl().LoadNextStep();
  buttons_->SetAlpha(0);
  buttons_->SetBlocksTouches(false);
  sequence_.Cancel();
  sequence_ = Run(ShowSequence());
}

void ProgressionsPopup::OnHide() {
  sequence_.Cancel();
  for (ui::ProgressSection* section : sections_) section->OnPopupHide();
}

Task<> ProgressionsPopup::ShowSequence() {
  try {
    co_await PlaySections();
  } catch (const std::exception& exception) {
    log::Fault("the progress popup", exception);  // The player must still get the buttons.
  }
  ShowButtons();
  SubmitCupToLeaderBoard();
}

Task<> ProgressionsPopup::PlaySections() {
  for (ui::ProgressSection* section : sections_) {
    const bool isLive = co_await section->Prepare();
    section->SetActive(isLive);
  }
  co_await DelayFrames(kFramesBeforeSections);
  PlaySound(SoundType::LevelSuccess);
  for (ui::ProgressSection* section : sections_) {
    if (section->GetNode().IsActiveSelf()) co_await section->Play();
  }
}

void ProgressionsPopup::ShowButtons() {
  const GameModeType mode = gameplay::GameManager::Instance()->CurrentGameModeType();
  Child("Buttons/Next")->SetActive(mode == GameModeType::Default);
  Child("Buttons/Home")->SetActive(mode == GameModeType::DailyChallenge);
  buttons_->SetBlocksTouches(true);
  tween::Fade(buttons_, 1, kButtonsFadeTime);
}

void ProgressionsPopup::HandleNextButton() {
  if (std::exchange(isFinalLevel_, false)) {
    ui::ShowPopup<EndGamePopup>();
  } else {
    StartPreparedLevel();
  }
  services::AnalyticsManager::Instance()->LogEvent(services::EventNames::game_play_win_next);
  Hide();
}

void ProgressionsPopup::HandleHomeButton() {
  ui::BaseUIManager::Instance()->ShowScrollScreen<HomeScrollScreen>({}, true);
  ui::ShowPopup<daily::DailyChallengePopup>();
  Hide();
}

}  // namespace qf::screens
