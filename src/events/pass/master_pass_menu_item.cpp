/*
 * Puts the season pass on the home page as a button that is visible once the feature is unlocked,
 * carries a notice mark, and opens the pass screen.
 */
#include <fmt/format.h>

#include "events/pass/master_pass_manager.h"
#include "foundation/bus/event_bus.h"
#include "services/analytics/iap_request.h"
#include "ui/menu/ui_menu_item.h"
#include "ui/ui_manager.h"

namespace qf::events {

// The season pass's button on the home page.
class MasterPassMenuItem : public ui::UIMenuItem {
 public:
  void OnPageInit() override {
    Listen<ListenType::MasterPassNotice>(this, [this](bool isOn) { ShowNotice(isOn); });
    // A new season clears the mark directly, without asking IsNotice; showing the page asks again.
    Listen<ListenType::StartMasterPassEvent>(this, [this] { ShowNotice(false); });
  }
  void UpdateUI() override { SetActive(Pass().UnLockFeature()); }
  void OnPageShown() override { ShowNotice(Pass().IsNotice()); }

 protected:
  void OnClickButton() override {
    // Visibility dates from the last UpdateUI, so the lock is checked again on the tap.
    if (Pass().UnLockFeature()) {
      Run(Open());
    } else {
      ui::ShowToast(fmt::format("Unlock at level {}", Pass().LevelUnlock()));
    }
  }

 private:
  static MasterPassManager& Pass() { return *MasterPassManager::Instance(); }
  static Task<> Open() { co_await Pass().OpenMasterPassScreen(services::EventSourceIAP::master_pass_home_screen); }
};

QF_COMPONENT(MasterPassMenuItem);

}  // namespace qf::events
