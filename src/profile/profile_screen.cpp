#include "profile/profile_screen.h"

#include <algorithm>

#include "engine/canvas/layout.h"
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
// The room that the card and the gap below it take at the content's top.
constexpr float kCardBlock = 440;
// Five rows a little taller than a row's picture, with the panel's frame: taller ones read as empty.
constexpr float kTallestStatistics = 1000;
constexpr float kRowSpacing = 10;
// The most that the gaps between the rows open: wider ones break the list apart.
constexpr float kWidestRowSpacing = 40;
constexpr int kRowGaps = 4;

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

// The card hangs below the header and the statistics fill the room below it. In a tall window the rows keep the height
// that they have in the tallest panel that reads well and open a little between them; the panel ends there.
void ProfileScreen::PlaceStatistics() {
  const float room = Child("Content")->Size().y - kCardBlock;
  const float spacing =
      std::clamp(kRowSpacing + (room - kTallestStatistics) / kRowGaps, kRowSpacing, kWidestRowSpacing);
  Child<Column>("Rows")->SetSpacing({0, spacing});
  const float statistics = std::min(room, kTallestStatistics + (spacing - kRowSpacing) * kRowGaps);
  ui::SetBottom(*Child("Statistics"), room - statistics);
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
