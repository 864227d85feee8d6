/*
 * Hosts the avatar and frame pickers and keeps the notice marks on their tab headers. Notices
 * travel over the event bus: an unlock turns one on, while opening a tab or hiding the popup
 * broadcasts one that turns it off. Grids are prepared once and loaded on each show.
 */
#include "profile/edit/edit_profile_popup.h"

#include "foundation/audio/vibrate_manager.h"
#include "foundation/bus/event_bus.h"
#include "ui/ui_manager.h"

namespace qf::profile {

class ChangeDisplayNamePopup;

using platform::HapticPreset;

QF_COMPONENT(EditProfilePopup);

void EditProfilePopup::OnInit() {
  tabs_ = {
      Tab{ProfileImageType::Avatar, Child<ui::UITabHeader>("AvatarTab"), Child<ProfileScrollerController>("Avatars")},
      Tab{ProfileImageType::Frame, Child<ui::UITabHeader>("FrameTab"), Child<ProfileScrollerController>("Frames")}};
  for (const Tab& tab : tabs_) tab.grid->Init();

  tabSystem_ = Child<ui::TabSystem>("Pickers");
  tabSystem_->Init();
  tabSystem_->OnTabChanged.Connect(this, [this](int) {
    PlayHaptic(HapticPreset::SoftImpact);
    ClearNotice();
  });
  // Has to follow the tab system's Init, because the notice names the current tab.
  ClearNotice();
  Listen<ListenType::PlayerProfileNotice>(this, &EditProfilePopup::OnPlayerProfileNotice);
}

void EditProfilePopup::RegisterButtons() {
  const auto close = [this] {
    ui::UIButtonHapticFeedback(HapticPreset::SoftImpact);
    Hide();
  };
  const auto editName = [] {
    ui::UIButtonHapticFeedback(HapticPreset::SoftImpact);
    ui::ShowPopup<ChangeDisplayNamePopup>();
  };
  // The handlers play their own haptic, so the button's feedback is turned off.
  BindButton("Close", close, ui::Feedback::None);
  BindButton("EditName", editName, ui::Feedback::None);
}

void EditProfilePopup::OnShow(const std::any&) {
  for (const Tab& tab : tabs_) tab.grid->LoadData();
}

void EditProfilePopup::OnHide() { ClearNotice(); }

void EditProfilePopup::ClearNotice() const { Broadcast<ListenType::PlayerProfileNotice>({CurrentTab(), false}); }

void EditProfilePopup::OnPlayerProfileNotice(PlayerProfileNoticeData notice) {
  for (const Tab& tab : tabs_) {
    // The tab in view never gets a mark. With the avatars open, a new frame marks the frame
    // header, while a new avatar marks nothing.
    if (tab.type == notice.Type) tab.header->SetActiveNotice(notice.IsNoticeOn && tab.type != CurrentTab());
  }
}

}  // namespace qf::profile
