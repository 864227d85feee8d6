#include "profile/profile_screen.h"

#include <algorithm>

#include "engine/draw/shine.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/records/user_data.h"
#include "foundation/scope/container.h"
#include "profile/player_profile_service.h"
#include "ui/layout/anchors.h"
#include "ui/ui_manager.h"

namespace qf::profile {

class EditProfilePopup;

namespace {

using platform::HapticPreset;

constexpr float kHeaderMinHeight = 291;
constexpr float kGapBelowHeader = 90;
constexpr float kHeaderDropTime = 0.3f;
// The card's place below the content's top, and the room that it and the gap below it take.
constexpr float kCardTop = -180;
constexpr float kCardBlock = 440;
// Five rows a little taller than a row's picture, with the panel's frame: taller ones read as empty.
constexpr float kTallestStatistics = 1000;

}  // namespace

QF_COMPONENT(ProfileScreen);

void ProfileScreen::OnInit() {
  header_ = Child("Header");
  const float inset = ui::ZKGameView::SafeArea().OffsetFromTop;
  headerActualHeight_ = inset > 0 ? kHeaderMinHeight + inset : header_->Size().y;
  ui::SetTop(*Child("Content"), headerActualHeight_ + kGapBelowHeader);
  Resolve<PlayerProfileService>().OnUpdateStats.Connect(this, &ProfileScreen::UpdateStats);
  Scene::Current().ScreenChanged.Connect(this, &ProfileScreen::PlaceStatistics);
  PlaceStatistics();
}

// In a tall window the card and the statistics keep their height and stand together in the middle of the room.
void ProfileScreen::PlaceStatistics() {
  const float room = Child("Content")->Size().y;
  const float statistics = std::min(room - kCardBlock, kTallestStatistics);
  const float spare = std::max(0.0f, room - kCardBlock - statistics) / 2;
  Child("Card")->SetAnchoredPosition({0, kCardTop - spare});
  ui::SetTop(*Child("Statistics"), kCardBlock + spare);
  ui::SetBottom(*Child("Statistics"), spare);
}

void ProfileScreen::RegisterButtons() {
  const auto close = [this] {
    Hide();
    ui::UIButtonHapticFeedback(HapticPreset::SoftImpact);
  };
  const auto edit = [] {
    ui::ShowPopup<EditProfilePopup>();
    ui::UIButtonHapticFeedback(HapticPreset::SoftImpact);
  };
  BindButton("Close", close, ui::Feedback::None);
  BindButton("Edit", edit, ui::Feedback::None);
}

void ProfileScreen::OnShow(const std::any&) {
  ShowNumber("Level", UserData::Shared().CurrentLevel);
  UpdateStats(Resolve<PlayerProfileService>().Stats());

  tween::Kill(header_);
  header_->SetHeight(0);
  tween::Value(header_, 0, headerActualHeight_, kHeaderDropTime, [this](float height) {
    header_->SetHeight(height);
  }).Ease(Ease::OutBack);
  Child<Shine>("Medal")->Play();
}

void ProfileScreen::OnHide() { Child<Shine>("Medal")->Stop(); }

void ProfileScreen::UpdateStats(PlayerProfileStats stats) {
  ShowNumber("FirstTryWins/Count", stats.firstTryWinCount);
  ShowNumber("ScrewRaceWins/Count", stats.levelRaceWinCount);
  ShowNumber("SkyRaceWins/Count", stats.balloonRiseWinCount);
  ShowNumber("DailyQuestWins/Count", stats.dailyQuestWinCount);
  ShowNumber("WinStreak/Count", UserData::Shared().WinStreakData.MaxWinStreakCount);
}

void ProfileScreen::ShowNumber(std::string_view label, int number) {
  Child<Text>(label)->SetText(std::to_string(number));
}

}  // namespace qf::profile
