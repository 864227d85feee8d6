#pragma once

#include "daily/activities/ui_tab.h"
#include "ui/elements/base_popup.h"

namespace qf::daily {

// The login reward and the daily quests, as two tabs. It always opens on the first, which gets the show's data.
class DailyActivitiesPopup : public ui::BasePopup {
 public:
  template <std::derived_from<UITab> Tab>
  void ShowTab(const std::any& data = {}) {
    SetShowTab(*Child<Tab>(TypeName<Tab>()), data);
  }

 protected:
  void OnInit() override;
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void OnHidden() override;

 private:
  void SetShowTab(UITab& tab, const std::any& data);

  Handle<UITab> dailyRewardTab_;
  Handle<UITab> dailyQuestTab_;
  Handle<UITab> current_;
};

}  // namespace qf::daily
