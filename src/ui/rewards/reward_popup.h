#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "foundation/records/gift_box_sprites.h"
#include "ui/elements/base_popup.h"
#include "ui/rewards/item_ui.h"

namespace qf::ui {

// The base of the popups in which rewards fly out of a chest into a row, after which "Claim" fades in. It grants
// nothing. Its template is Kit/RewardPopup; overrides of the hooks call the ones here.
class RewardPopup : public BasePopup {
 protected:
  void Configure(const Attributes& attributes) override;
  void OnInit() override;
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void OnHide() override;

  // Plays the claim feedback and hides.
  virtual void HandleClaimButton();

  void SetChest(const GiftBoxSprite& box);
  Animator& ChestAnimator() const;
  // The usual show: keeps the list in `rewardItems_`, then `InitPrizeItems` and `PlayPrizeItemsAnim`.
  void PresentRewards(std::vector<Item> rewards);

  // Build one cell for each reward, inside the chest, and wait for it to open. The second waits less, and shows
  // profile images as themselves.
  Task<> InitPrizeItems(std::vector<Item> rewards);
  Task<> InitUiItems(std::vector<Item> rewards);
  // The cells fly one after another, or all together; then comes the claim button.
  void PlayPrizeItemsAnim();
  void PlayPrizeItemsAnimation();
  void ShowClaimButton();
  void ResetList();

  std::vector<Item> rewardItems_;

 private:
  Task<> Present();
  ItemUI* AddCell();
  Tween Launch(std::size_t index);
  void PlaceBottomBar();

  std::string itemRewardPrefab_;
  Handle<Image> plugImage_;
  Handle<Image> bodyImage_;
  Handle<Node> chestCase_;
  Handle<Node> slots_;
  Handle<Node> bottomRect_;
  Handle<Node> effects_;
  Handle<Animator> animator_;
  Handle<CanvasGroup> claimBtnGroup_;
  std::vector<Handle<ItemUI>> prizeItems_;
  TaskHandle presenting_;
};

}  // namespace qf::ui
