#pragma once

#include <span>
#include <vector>

#include "ui/rewards/item_ui.h"

namespace qf::inline engine {
class Animator;
}

namespace qf::ui {

// A box whose tap pops up a "Bubble" with the rewards inside, by the state "Show" of its `Animator`.
class UIGiftBox : public Component {
 public:
  // Items beyond the bubble's cells are not shown.
  virtual void Init(std::span<const Item> rewardItems);
  void PlayAnimationShowGift();

  int GiftIndex() const { return giftIndex_; }
  bool CanShowGift() const { return canShowGift_; }

 protected:
  void Configure(const Attributes& attributes) override;
  virtual void InitItemUI(Item item, ItemUI& cell) { cell.SetItem(item); }
  virtual void HandleGiftButton();

 private:
  int giftIndex_ = 0;
  bool canShowGift_ = true;
  Handle<Animator> anim_;
  std::vector<Handle<ItemUI>> itemUIs_;
};

// A gift box that writes timed items as its <time item="AddTime" format="Minutes"/> rows say.
class UIGiftBoxTimeSettings : public UIGiftBox {
 protected:
  void Configure(const Attributes& attributes) override;
  void InitItemUI(Item item, ItemUI& cell) override;

 private:
  struct ItemTimeSettings {
    ItemType Type;
    TimeFormat Format;
  };

  std::vector<ItemTimeSettings> itemTimeSettings_;
};

}  // namespace qf::ui
