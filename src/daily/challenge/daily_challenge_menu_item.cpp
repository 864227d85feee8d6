#include "daily/challenge/daily_challenge_manager.h"
#include "ui/menu/ui_menu_item.h"
#include "ui/ui_manager.h"

namespace qf::daily {

class DailyChallengePopup;

// The home page's way to the daily challenge. Its badge is on until today's free play is used.
class DailyChallengeMenuItem : public ui::UIMenuItem {
 public:
  void UpdateUI() override { SetActive(BaseDailyChallengeManager::Instance()->IsUnlock()); }
  void OnPageShown() override { ShowNotice(BaseDailyChallengeManager::Instance()->CheckNewPlay()); }

 protected:
  void OnClickButton() override { ui::ShowPopup<DailyChallengePopup>(); }
};

QF_COMPONENT(DailyChallengeMenuItem);

}  // namespace qf::daily
