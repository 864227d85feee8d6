#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/records/item.h"
#include "ui/counters/ui_quantity.h"

namespace qf::daily {

// Lowers a bar of currency counters and flies a pack's items into it, while all touches are blocked.
class TreasureRewardFlight : public Component {
 public:
  // More would keep the player waiting.
  static constexpr int kMaxIcons = 30;
  static int IconCount(Item item);

  // The items have been granted already.
  void AnimateReward(std::vector<Item> items);
  // Ends any flight at once.
  void Stop();

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Task<> Fly();
  Task<> FlyItem(Item item);
  ui::UIQuantity& CounterOf(ItemType type) const;
  // Shows the balance without the part that is still on its way.
  void ShowBalance(ItemType type, int onItsWay) const;

  Handle<Node> topHud_;
  Handle<Node> iconHolder_;
  std::deque<Item> waiting_;
  TaskHandle flight_;
};

}  // namespace qf::daily
