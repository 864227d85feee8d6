#include "daily/login/daily_reward_manager.h"
#include "daily/quests/daily_quest_manager.h"
#include "foundation/bus/event_bus.h"
#include "ui/menu/ui_menu_item.h"
#include "ui/ui_manager.h"

namespace qf::daily {

class DailyActivitiesPopup;

// The home page's way to the login reward and the quests. Its badge is on while either has something to claim.
class DailyActivitiesMenuItem : public ui::UIMenuItem {
 public:
  void OnPageInit() override { Listen<ListenType::DailyActivitiesNotice>(this, &DailyActivitiesMenuItem::Refresh); }
  void OnPageShown() override { Refresh(); }

 protected:
  void OnClickButton() override { ui::ShowPopup<DailyActivitiesPopup>(); }

 private:
  void Refresh() {
    ShowNotice(BaseDailyRewardManager::Instance()->IsOverOneDay() || DailyQuestManager::Instance()->CanClaimAQuest());
  }
};

QF_COMPONENT(DailyActivitiesMenuItem);

}  // namespace qf::daily
