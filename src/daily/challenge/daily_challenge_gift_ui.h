#pragma once

#include "ui/rewards/ui_gift_box.h"

namespace qf::daily {

// A gift on the challenge's bar: the wins it needs and a look inside, or a tick once it is reached.
class DailyChallengeGiftUI : public ui::UIGiftBox {
 public:
  void UpdateData(int milestone, bool hasCompleted, std::span<const Item> reward);

 protected:
  void InitItemUI(Item item, ui::ItemUI& cell) override;
  void HandleGiftButton() override;
};

}  // namespace qf::daily
