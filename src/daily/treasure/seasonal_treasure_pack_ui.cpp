/*
 * Fills a pack's card and decides when its buy button can be pressed. The price, the lock and a
 * running purchase change independently, so each change ends in `RefreshButton`, which weighs them
 * together.
 */
#include "daily/treasure/seasonal_treasure_pack_ui.h"

#include "daily/product_price.h"
#include "daily/treasure/seasonal_treasure_pack.h"
#include "engine/draw/image.h"
#include "engine/tween/tween.h"
#include "ui/buttons/bind_button.h"
#include "ui/rewards/reward_list.h"

namespace qf::daily {
namespace {

constexpr float kUnlockTime = 0.5f;
// So many items fill the card at full size; more are drawn smaller.
constexpr float kItemsAtFullSize = 2.2f;

}  // namespace

QF_COMPONENT(SeasonalTreasurePackUI);

void SeasonalTreasurePackUI::Configure(const Attributes&) {
  purchaseBtn_ = Child<ui::UIButton>("Buy");
  lockIcon_ = Child("Lock");
}

void SeasonalTreasurePackUI::Init(BaseSeasonalTreasurePack& pack) {
  order_ = pack.Order();
  GetNode().SetName("Pack" + std::to_string(order_));
  Child<Image>("Card")->SetSprite(pack.IsFree() ? "treasure/card_free" : "treasure/card_paid");
  const auto items = Child<ui::RewardList>("Items");
  items->SetItems(pack.Items());
  // Four items are drawn at 2.2 / 4 = 0.55 of their size; two would give 1.1, which is capped at
  // 1.
  items->GetNode().SetScale(std::min(1.0f, kItemsAtFullSize / pack.Items().size()));

  // The handler keeps a reference, so the pack must outlive the card. The button is disabled
  // before `Purchase`, because a free pack completes inside that call and the screen reacts at
  // once.
  ui::BindButton(*this, *purchaseBtn_, [this, &pack] {
    isBuying_ = true;
    RefreshButton();
    pack.Purchase();
  });
  pack.OnPurchasedFailed.Connect(this, [this] {
    isBuying_ = false;
    RefreshButton();
  });
  RefreshButton();
  Run(ShowPrice(pack));
}

Task<> SeasonalTreasurePackUI::ShowPrice(BaseSeasonalTreasurePack& pack) {
  purchaseBtn_->SetText(pack.IsFree() ? "Free" : kNoPrice);
  const std::string price = co_await pack.GetPrice();
  if (!price.empty()) purchaseBtn_->SetText(price);
  // A paid pack without a price stays disabled and keeps the placeholder text.
  isReadyToBuy_ = pack.IsFree() || !price.empty();
  RefreshButton();
}

void SeasonalTreasurePackUI::CheckRemoveLock(int order) {
  if (order != order_) return;
  Child("Glow")->SetActive(true);
  // The lock counts as closed until the tween has ended and its node is inactive, so the button
  // must be refreshed after that and not before.
  tween::Scale(lockIcon_, 0, kUnlockTime).Ease(Ease::InBack).Id(this).OnComplete([this] {
    lockIcon_->SetActive(false);
    RefreshButton();
  });
}

void SeasonalTreasurePackUI::RefreshButton() {
  purchaseBtn_->SetInteractable(isReadyToBuy_ && !isBuying_ && !lockIcon_->IsActiveSelf());
}

}  // namespace qf::daily
