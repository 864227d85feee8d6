#pragma once

#include <vector>

#include "profile/widgets/profile_scroller_controller.h"
#include "ui/elements/base_scroll_screen.h"

namespace qf::profile {

// The third menu page: every avatar, frame, theme and screw skin, a tab for each kind.
class CollectionScrollScreen : public ui::BaseScrollScreen {
 protected:
  void OnInit() override;
  void OnShow(const std::any& data) override;

 private:
  std::vector<Handle<ProfileScrollerController>> grids_;
};

}  // namespace qf::profile
