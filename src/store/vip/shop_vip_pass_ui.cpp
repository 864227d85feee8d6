/*
 * Draws the cell of a VIP pass and keeps its button in step with the pass manager. OnInit fills in
 * the package's pictures and numbers, then UpdateVipPassUI chooses between selling, claiming and
 * waiting whenever a pass event, a purchase or a tick arrives. The tick also writes the countdown
 * of the current pass. The offer cell runs the same setup first and adds its own background and
 * the totals.
 */
#include "store/vip/shop_vip_pass_ui.h"

#include <algorithm>

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "foundation/bus/event_bus.h"
#include "store/shop/shop_sprites.h"
#include "store/vip/vip_pass_manager.h"
#include "ui/rewards/reward_list.h"

namespace qf::store {
namespace {

constexpr int kCountdownFrames = 60;

VipPassManager& Passes() { return *VipPassManager::Instance(); }

}  // namespace

QF_COMPONENT(ShopVipPassUI);
QF_COMPONENT(ShopOfferVipassUI);

void ShopVipPassUI::OnInit(const VipPassPackage& package) {
  const std::string colour = NameFor(package.panelColor, {"red", "purple", "orange"});
  const std::string banner = NameFor(package.panelColor, {"pink", "purple", "blue"});
  const std::string size = NameFor(package.iconSize, {"small", "medium", "large"});
  Child<Image>("Emblem")->SetSprite("shop/Vip_pass_icon_" + size);
  Child<Image>("Banner")->SetSprite("shop/Vip_pass_banner_" + banner);
  if (Image* back = FindChild<Image>("Back")) back->SetSprite("shop/Vip_pass_panel_" + colour);
  for (const auto& perk : Child("Perks")->Children()) perk->Get<Image>()->SetSprite("shop/Vip_pass_item_" + colour);

  Child<Text>("PassName")->SetText(package.name);
  Child<Text>("GoldNow/Amount")->SetText(fmt::format("x{}", package.GetGoldReward()));
  Child<Text>("GoldDaily/Amount")->SetText(fmt::format("x{}", package.GetGoldDailyReward()));
  Child<Text>("SilverDaily/Amount")->SetText(fmt::format("x{}", package.GetSilverDailyReward()));
  // The g format drops trailing zeros: 20 reads +20% and 12.5 reads +12.5%.
  Child<Text>("MoreTime/Amount")->SetText(fmt::format("+{:g}%", package.moreTimeToPlayInPercent));
  counter_ = FindChild("Counter");
  Child("NoAds")->SetActive(package.removeAds);

  Listen<ListenType::VipPass>(this, &ShopVipPassUI::UpdateVipPassUI);
  // The manager announces a first pass before it counts as running, so the purchase has the last word.
  Listen<ListenType::PurchaseIAPSuccess>(this, &ShopVipPassUI::UpdateVipPassUI);
  // Until the manager's first check the current pass is not known, so the button's first state
  // waits for it.
  Run([this]() -> Task<> {
    co_await Until([] { return Passes().InitSuccess(); });
    UpdateVipPassUI();
  });
}

void ShopVipPassUI::UpdateVipPassUI() {
  const VipPassPackage* current = Passes().VipPassInfo();
  isVip_ = current && current->productId == ProductId();
  if (counter_) counter_->SetActive(isVip_);
  // The stored list also holds passes that are queued behind the current one. Such a pass is owned
  // but not current, so its button reads Purchased and claims nothing.
  if (std::ranges::count(Passes().ProductIDs(), ProductId()) > 0) {
    UpdateOwnedPurchaseUI();
  } else {
    OfferForSale();
  }
}

void ShopVipPassUI::UpdateOwnedPurchaseUI() {
  if (!isVip_) return PurchaseButton().ShowCaption("Purchased");
  const int days = Passes().CheckCanClaimRewardDay();
  if (days <= 0) return PurchaseButton().ShowCaption("Waiting next day");
  PurchaseButton().ShowCaption(fmt::format("Claim {} {}", days, days == 1 ? "day" : "days"),
                               [] { Passes().ShowRewardPopup(); });
}

void ShopVipPassUI::Update() {
  // Until a countdown runs the cell ticks at an interval of 1, so a pass that becomes current
  // shows its time without delay; after that an interval of 60 is enough.
  if (IsTickDue(*this, isCounting_ ? kCountdownFrames : 1)) Tick();
}

void ShopVipPassUI::Tick() {
  isCounting_ = isVip_ && counter_;
  if (!isCounting_) return;
  counter_->GetInChildren<Text>()->SetText(Passes().VipTimeCount());  // This is what notices the pass's end.
  // Redrawn even if no event came, because the passing of time alone can turn the waiting caption
  // into a claim.
  UpdateVipPassUI();
}

void ShopOfferVipassUI::OnInit(const VipPassPackage& package) {
  ShopVipPassUI::OnInit(package);
  // The same three colours, capitalised to match these sprites' names, as in
  // shop/RedIconBgOfferVippass.
  const std::string colour = NameFor(package.panelColor, {"Red", "Purple", "Orange"});
  Child<Image>("EmblemBack")->SetSprite("shop/" + colour + "IconBgOfferVippass");
  ShowPackItems(*Child<ui::RewardList>("Totals"), package.GetAllRewards());
}

}  // namespace qf::store
