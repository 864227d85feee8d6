#pragma once

#include "engine/scene/component.h"
#include "ui/buttons/ui_button.h"

namespace qf::daily {

class BaseSeasonalTreasurePack;

// A pack's card on the ladder: its items and its buy button, locked until the pack is the next one.
class SeasonalTreasurePackUI : public Component {
 public:
  void Init(BaseSeasonalTreasurePack& pack);
  int Order() const { return order_; }
  // Opens the lock if the order is this card's.
  void CheckRemoveLock(int order);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Task<> ShowPrice(BaseSeasonalTreasurePack& pack);
  void RefreshButton();

  Handle<ui::UIButton> purchaseBtn_;
  Handle<Node> lockIcon_;
  int order_ = 0;
  bool isReadyToBuy_ = false;
  bool isBuying_ = false;
};

}  // namespace qf::daily
