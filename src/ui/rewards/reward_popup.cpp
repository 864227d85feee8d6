/*
 * Runs the show of a reward popup: OnShow clears the last one and starts the chest, then inactive
 * cells are built in the chest, one slot each, and after a wait they fly to their slots while the
 * claim button is on its way. Cells and slots are paired by index, so they are added and cleared
 * together. The waits live in the `presenting_` task and the launches and the button's fade in
 * tweens under one id, so a new show has to stop both.
 */
#include "ui/rewards/reward_popup.h"

#include <fmt/core.h>

#include "engine/canvas/layout.h"
#include "engine/draw/image.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "engine/tween/animator.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/bus/event_bus.h"
#include "ui/layout/screen_edges.h"

namespace qf::ui {
namespace {

constexpr float kLowestBottomBar = 300;
constexpr float kChestOpenTime = 1;
constexpr float kShortChestOpenTime = 0.5f;
constexpr float kLaunchGap = 0.1f;
constexpr float kFlightTime = 0.85f;
constexpr float kPeakScale = 1.2f;
constexpr float kGrowTime = 1;
constexpr float kSettleTime = 0.8f;
constexpr float kClaimDelay = 1;
constexpr float kClaimFadeTime = 0.5f;
constexpr std::string_view kSequence = "rewards";

std::string AmountText(Item item) { return fmt::format("x{}", item.Amount); }

}  // namespace

void RewardPopup::Configure(const Attributes& attributes) {
  BasePopup::Configure(attributes);
  itemRewardPrefab_ = attributes.Required("itemRewardPrefab");
  plugImage_ = Child<Image>("Plug");
  bodyImage_ = Child<Image>("Body");
  chestCase_ = Child("ChestCase");
  slots_ = Child("Slots");
  bottomRect_ = Child("Bottom");
  effects_ = Child("Effects");
  animator_ = Child<Animator>("Chest");
  claimBtnGroup_ = Child<CanvasGroup>("Bottom");
  animator_->EventReached.Connect(this, [](const std::string&) { PlaySound(SoundType::OpenGiftBox); });
}

void RewardPopup::OnInit() {
  PlaceBottomBar();
  Listen<ListenType::UpdateBannerViewHeight>(this, &RewardPopup::PlaceBottomBar);
}

void RewardPopup::RegisterButtons() { BindButton("Claim", &RewardPopup::HandleClaimButton, Feedback::None); }

void RewardPopup::OnShow(const std::any&) {
  // Stopped before the reset, or a show still waiting for its chest would go on to launch cells
  // over the new one.
  presenting_.Cancel();
  ResetList();
  SetActiveCanvasGroup(claimBtnGroup_, false);
  animator_->Play();
  for (const auto& effect : effects_->GetAllInChildren<ParticleSystem>()) effect->Play();
}

void RewardPopup::OnHide() {
  animator_->Stop();
  for (const auto& effect : effects_->GetAllInChildren<ParticleSystem>()) effect->Stop();
}

void RewardPopup::HandleClaimButton() {
  UIClaimRewardButtonHapticFeedback();
  Hide();
}

void RewardPopup::SetChest(const GiftBoxSprite& box) {
  plugImage_->SetSprite(box.Plug);
  bodyImage_->SetSprite(box.Body);
}

Animator& RewardPopup::ChestAnimator() const { return *animator_; }

void RewardPopup::PresentRewards(std::vector<Item> rewards) {
  rewardItems_ = std::move(rewards);
  // The list is stored first because Present reads it from the member; an earlier run is cancelled
  // so that two never fill the same cells.
  presenting_.Cancel();
  presenting_ = Run(Present());
}

Task<> RewardPopup::Present() {
  co_await InitPrizeItems(rewardItems_);
  PlayPrizeItemsAnim();
}

Task<> RewardPopup::InitPrizeItems(std::vector<Item> rewards) {
  ResetList();
  for (const Item item : rewards) {
    if (ItemUI* cell = AddCell()) cell->Init(Sprite(ItemSO::Shared().GetRewardSprite(item.Type)), AmountText(item));
  }
  co_await Delay(kChestOpenTime);
}

Task<> RewardPopup::InitUiItems(std::vector<Item> rewards) {
  ResetList();
  const ItemSO& table = ItemSO::Shared();
  for (const Item item : rewards) {
    // An item whose own picture differs from the plain one of its type is taken for a profile
    // image. It keeps that picture and gets no amount; the rest get the reward picture of their
    // type and a text such as "x50".
    const bool isProfileImage = table.GetSprite(item) != table.GetSprite(item.Type);
    const Sprite sprite(isProfileImage ? table.GetSprite(item) : table.GetRewardSprite(item.Type));
    if (ItemUI* cell = AddCell()) cell->InitItemByType(sprite, isProfileImage ? "" : AmountText(item), item.Type);
  }
  co_await Delay(kShortChestOpenTime);
}

ItemUI* RewardPopup::AddCell() {
  // Inactive, so the cell stays unseen in the chest until Launch turns it on.
  ItemUI* cell = Instantiate<ItemUI>(itemRewardPrefab_, *chestCase_, Activation::Inactive);
  if (!cell) return nullptr;
  prizeItems_.emplace_back(cell);
  slots_->CreateChild("Slot");
  return cell;
}

void RewardPopup::ResetList() {
  // The pending launches hold indices into `prizeItems_`, so they go before the list is emptied.
  // The claim button's fade has the same id and is stopped too.
  tween::Kill(this, kSequence);
  prizeItems_.clear();
  chestCase_->DestroyChildren();
  slots_->DestroyChildren();
}

Tween RewardPopup::Launch(std::size_t index) {
  // Counts from the back: with 3 old slots and 4 new ones, index 0 gives 7 - (4 - 0) = 3, the
  // first new slot, and index 3 gives 6, the last.
  Node& cell = prizeItems_[index]->GetNode();
  // The slots of an earlier show are still there, in front, until the end of the frame.
  const Node& slot = slots_->ChildAt(slots_->ChildCount() - static_cast<int>(prizeItems_.size() - index));
  // The slot's position is read just below, so the row has to be laid out by now.
  Layout::RebuildNow(*slots_);
  cell.SetActive(true);
  // The move runs beside the scaling: the cell arrives at 0.85 s while still growing, peaks at 1 s
  // and is back to full size at 1.8 s.
  tween::LocalMove(cell, chestCase_->ToLocal(slot.Position()), kFlightTime).Ease(Ease::InOutQuad);
  return tween::Sequence(cell)
      .Append(tween::Scale(cell, kPeakScale, kGrowTime).Ease(Ease::InCubic))
      .Append(tween::Scale(cell, 1, kSettleTime).Ease(Ease::OutCubic));
}

void RewardPopup::PlayPrizeItemsAnim() {
  const Tween launches = tween::Sequence(this).Id(this, kSequence);
  for (std::size_t i = 0; i < prizeItems_.size(); ++i) {
    launches.AppendCallback([this, i] { Launch(i); }).AppendInterval(kLaunchGap);
  }
  // Completes after the last gap, not the last landing: three cells start at 0, 0.1 and 0.2 s, and
  // the button's delay begins at 0.3 s.
  launches.OnComplete([this] { ShowClaimButton(); });
}

void RewardPopup::PlayPrizeItemsAnimation() {
  for (std::size_t i = 0; i < prizeItems_.size(); ++i) {
    // Both fades are inserted at time 0, so the faces swap during the move instead of after the
    // scaling.
    Launch(i)
        .Insert(0, tween::Fade(prizeItems_[i]->StartCanvasGroup(), 0, kFlightTime))
        .Insert(0, tween::Fade(prizeItems_[i]->EndCanvasGroup(), 1, kFlightTime))
        .Ease(Ease::InOutQuad);
  }
  ShowClaimButton();
}

void RewardPopup::ShowClaimButton() {
  // Touches are let through only when the fade has ended, 1.5 s after this call, so a half-visible
  // button can't be pressed.
  tween::Fade(claimBtnGroup_, 1, kClaimFadeTime).Delay(kClaimDelay).Id(this, kSequence).OnComplete([this] {
    claimBtnGroup_->SetBlocksTouches(true);
  });
}

void RewardPopup::PlaceBottomBar() {
  bottomRect_->SetAnchoredPosition({bottomRect_->AnchoredPosition().x, GetSafeAreaBottomOffset(kLowestBottomBar)});
}

}  // namespace qf::ui
