/*
 * Plays the progress that a won level brought, then lets the player go on. OnShow reports the win
 * to the sections, loads the next step and starts ShowSequence, which prepares the sections, lays
 * out the live ones, plays them in turn and ends by showing the buttons. StartPreparedLevel then
 * starts the loaded step, from the Next button or, after the final level, from the popup that is
 * shown instead.
 */
#include "screens/level_end/progressions_popup.h"

#include <algorithm>

#include "engine/canvas/layout.h"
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
// The gaps between heading, cards and buttons grow with the room, up to the largest; what is left grows the heading.
constexpr float kSmallestGap = 24;
constexpr float kLargestGap = 110;
// With no card to show, the button moves down towards the thumb, and the heading holds the middle.
constexpr float kLargestGapWithoutCards = 420;
constexpr int kHeadingAndButtons = 2;
constexpr float kLargestHeadingScale = 1.35f;
constexpr float kHeadingHeight = 440;
constexpr float kGlowSize = 1100;
// Without cards the glow reaches past the page's top and bottom edges, so that its faded rim leaves no black band.
constexpr float kGlowShareWithoutCards = 1.6f;

void SubmitCupToLeaderBoard() {
  services::BackendManager& backend = *services::BackendManager::Instance();
  // The cup counts for players who are logged in and have reached the leaderboard's unlock level;
  // for others nothing is sent.
  if (backend.IsLoginSuccess() &&
      UserDataManager::Instance()->CurrentLevel() >= GameConfig::Shared().LeaderBoardLevelUnlock) {
    backend.LeaderboardServices().SubmitStat(services::LeaderboardType::WeeklyTournament, kCupsPerLevel);
  }
}

}  // namespace

QF_COMPONENT(ProgressionsPopup);

void StartPreparedLevel() {
  // The step must be instanced before the broadcast, so that listeners to StartGame find the level
  // in place.
  gameplay::GameManager::Instance()->LevelCtrl().InstanceNextStep();
  Broadcast<ListenType::StartGame>();
}

void ProgressionsPopup::Configure(const Attributes& attributes) {
  BasePopup::Configure(attributes);
  sections_ = GetNode().GetAllInChildren<ui::ProgressSection>();
  buttons_ = Child<CanvasGroup>("Buttons");
  column_ = Child<Column>("Cards");
  heading_ = Child("Heading");
  headingArt_ = Child("Heading/Art");
  glow_ = Child("Heading/Art/Glow");
  panel_ = Child("Panel");
}

void ProgressionsPopup::RegisterButtons() {
  Listen<ListenType::OnReachFinalTarnwickLevel>(this, [this] { isFinalLevel_ = true; });
  BindButton("Next", &ProgressionsPopup::HandleNextButton);
  BindButton("Home", &ProgressionsPopup::HandleHomeButton);
}

void ProgressionsPopup::OnShow(const std::any&) {
  for (ui::ProgressSection* section : sections_) {
    // Sections stay hidden until Prepare has told whether they have something to show.
    section->SetActive(false);
    section->OnLevelWon();
  }
  gameplay::GameManager::Instance()->LevelCtrl().LoadNextStep();
  buttons_->SetAlpha(0);
  // Alpha alone would leave invisible buttons that still take taps while the sections play.
  buttons_->SetBlocksTouches(false);
  sequence_.Cancel();
  sequence_ = Run(ShowSequence());
}

void ProgressionsPopup::OnHide() {
  // Stops a sequence that is still waiting, so it cannot go on to play sections or show buttons in
  // a closed popup.
  sequence_.Cancel();
  for (ui::ProgressSection* section : sections_) section->OnPopupHide();
}

Task<> ProgressionsPopup::ShowSequence() {
  try {
    // A section that throws ends the playing of those after it, but the buttons and the cup still
    // follow.
    co_await PlaySections();
  } catch (const std::exception& exception) {
    log::Fault("the progress popup", exception);  // The player must still get the buttons.
  }
  ShowButtons();
  SubmitCupToLeaderBoard();
}

Task<> ProgressionsPopup::PlaySections() {
  for (ui::ProgressSection* section : sections_) {
    // All sections are prepared before Arrange, which measures the active children and would
    // otherwise share out the height for the wrong set of cards.
    const bool isLive = co_await section->Prepare();
    section->SetActive(isLive);
  }
  Arrange();
  for (ui::ProgressSection* section : sections_) {
    if (section->GetNode().IsActiveSelf()) section->Appear();
  }
  co_await DelayFrames(kFramesBeforeSections);
  PlaySound(SoundType::LevelSuccess);
  for (ui::ProgressSection* section : sections_) {
    // Awaited one by one, so a section starts when the one before it has finished.
    if (section->GetNode().IsActiveSelf()) co_await section->Play();
  }
}

// The heading takes the room left over at the largest gap, then the gaps share what remains. With
// a 200 button row and one 300 card, a panel of 1500 gives a heading scale of 560 / 440 = 1.27 and
// gaps of 110. A panel of 1200 keeps the heading at 1 and gives gaps of (1200 - 500 - 440) / 4 =
// 65.
void ProgressionsPopup::Arrange() {
  float others = 0;
  int items = 0;
  for (const auto& child : column_->GetNode().Children()) {
    if (!child->IsActiveSelf()) continue;
    ++items;
    // The heading counts as an item but not in this sum, because its height is worked out below.
    if (child.get() != heading_.Get()) others += child->Size().y;
  }
  const float room = panel_->Size().y;
  const float headingHeight = kHeadingHeight;
  // One more gap than items, for the space above the first and below the last.
  const float gaps = static_cast<float>(items + 1);
  const float headingScale =
      std::clamp((room - others - gaps * kLargestGap) / headingHeight, 1.0f, kLargestHeadingScale);
  heading_->SetSize({heading_->Size().x, headingHeight * headingScale});
  headingArt_->SetScale(headingScale);
  const bool hasCards = items > kHeadingAndButtons;
  // The glow is a child of the scaled art, so the division cancels that scale: a room of 1500 at
  // scale 1.35 gives 1778, which appears 2400 high.
  const float glow = hasCards ? kGlowSize : std::max(kGlowSize, room * kGlowShareWithoutCards / headingScale);
  glow_->SetSize({glow, glow});
  const float largestGap = hasCards ? kLargestGap : kLargestGapWithoutCards;
  const float gap = std::clamp((room - others - headingHeight * headingScale) / gaps, kSmallestGap, largestGap);
  column_->SetSpacing({gap, gap});
}

void ProgressionsPopup::ShowButtons() {
  const GameModeType mode = gameplay::GameManager::Instance()->CurrentGameModeType();
  Child("Buttons/Next")->SetActive(mode == GameModeType::Default);
  Child("Buttons/Home")->SetActive(mode == GameModeType::DailyChallenge);
  // Touches are let through before the fade ends, so a quick tap already counts.
  buttons_->SetBlocksTouches(true);
  tween::Fade(buttons_, 1, kButtonsFadeTime);
}

void ProgressionsPopup::HandleNextButton() {
  // Reading the flag also clears it, so the next win leads on to a level again.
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
