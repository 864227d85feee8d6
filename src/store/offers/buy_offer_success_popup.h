#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "store/shop/buy_offer_success_data.h"
#include "ui/elements/base_popup.h"

namespace qf::store {

// Celebrates a purchase or a claim: what was granted fades in line by line, and then the way out appears.
class BuyOfferSuccessPopup : public ui::BasePopup {
 protected:
  void Configure(const Attributes& attributes) override;
  void RegisterButtons() override { BindClose(); }
  void OnShow(const std::any& data) override;
  void OnHide() override;
  void OnHidden() override { Clear(); }

 private:
  void BuildCells(const std::vector<RewardLine>& lines);
  void FlyFromCells(const std::vector<RewardLine>& lines);
  Task<> Celebrate();
  void Clear();

  Handle<Node> itemsRewardParent_;
  Handle<Node> effects_;
  Handle<Node> close_;
  std::vector<Handle<Node>> items_;
  TaskHandle sequence_;
  Tween pulse_;
  float animTime_ = 0.7f;
};

}  // namespace qf::store
