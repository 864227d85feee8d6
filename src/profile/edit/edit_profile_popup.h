#pragma once

#include <array>

#include "foundation/bus/payloads.h"
#include "profile/widgets/profile_scroller_controller.h"
#include "ui/elements/base_popup.h"
#include "ui/menu/tab_system.h"

namespace qf::profile {

// Picks the avatar and the frame, each on a tab of its own, and leads to the name change.
class EditProfilePopup : public ui::BasePopup {
 protected:
  void OnInit() override;
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void OnHide() override;

 private:
  struct Tab {
    ProfileImageType type;
    Handle<ui::UITabHeader> header;
    Handle<ProfileScrollerController> grid;
  };

  void ClearNotice() const;
  void OnPlayerProfileNotice(PlayerProfileNoticeData notice);
  ProfileImageType CurrentTab() const { return tabs_.at(tabSystem_->CurrentIndex()).type; }

  // In the order of the tab strip.
  std::array<Tab, 2> tabs_;
  Handle<ui::TabSystem> tabSystem_;
};

}  // namespace qf::profile
