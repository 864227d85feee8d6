#pragma once

#include <vector>

#include "foundation/records/item.h"
#include "ui/elements/base_popup.h"

namespace qf::events {

// Lists what an ended season still holds, in a free and a bought group, with one button for each.
class MasterPassEndedSessionPopup : public ui::BasePopup {
 protected:
  void OnInit() override;
  void RegisterButtons() override;
  void OnShow(const std::any&) override { UpdateUI(); }

 private:
  void UpdateUI();
  void ShowGroup(Node& section, const std::vector<Item>& items, bool isLocked);
  Task<> UpdatePrice();
  void HandlePurchaseButton();
  void OnClaimRewards();

  TaskHandle priceWait_;
};

}  // namespace qf::events
