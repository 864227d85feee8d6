#pragma once

#include <vector>

#include "foundation/records/item.h"
#include "ui/counters/ui_quantity.h"
#include "ui/rewards/flying_item_ctrl.h"

namespace qf::daily {

// Lowers a bar of currency counters over the login week and bursts a claimed day's currencies out of its cell into
// them, with the kit's flying icons; the bar rises again once the last has landed. Other rewards stay in the cell.
class DailyRewardFlight : public ui::FlyingItemCtrl {
 public:
  // The items have been granted already; the counters show them arrive.
  void Fly(const std::vector<Item>& items, Node& from);
  // Puts the bar away at once, as when the popup shows again.
  void Stop();

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Task<> Show();
  ui::UIQuantity* CounterOf(ItemType type) const;

  ui::FlyingData flyingData_;
  Handle<Node> topHud_;
  TaskHandle showing_;
  int landingsDue_ = 0;
};

}  // namespace qf::daily
