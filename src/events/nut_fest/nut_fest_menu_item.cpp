/*
 * Shows the event's button while the event is unlocked and has gifts left, with a notice when
 * something waits. Both manager signals, a counted purchase and a closed chest popup, lead to
 * UpdateUI, which reads everything afresh from the manager.
 */
#include "events/nut_fest/nut_fest_manager.h"
#include "foundation/scope/container.h"
#include "ui/menu/ui_menu_item.h"
#include "ui/ui_manager.h"

namespace qf::events {

class NutFestPopup;

// The nut fest's button on the home page.
class NutFestMenuItem : public ui::UIMenuItem {
 public:
  void OnPageInit() override {
    Fest().OnCheckNoti.Connect(this, [this] { UpdateUI(); });
    Fest().OnCompletedClaimGift.Connect(this, [this] { UpdateUI(); });
  }

  void UpdateUI() override {
    SetActive(Fest().IsUnlock() && Fest().CheckClaimAllGift());
    ShowNotice(Fest().CanShowNoti());
  }

 protected:
  void OnClickButton() override {
    ui::ShowPopup<NutFestPopup>();
    UpdateUI();
  }

 private:
  static NutFestManager& Fest() { return Resolve<NutFestManager>(); }
};

QF_COMPONENT(NutFestMenuItem);

}  // namespace qf::events
