/*
 * Holds the shared steps of the in-level popups: closing with play resumed, showing the wallet,
 * earning a reward by advert and checking a configured price. Callbacks that may outlive a popup
 * hold a handle to it and check that first.
 */
#include "screens/popups/level_popup.h"

#include "screens/play_services.h"
#include "store/ads/ads_manager.h"
#include "ui/counters/ui_quantity.h"

namespace qf::screens {

namespace {

constexpr int kFramesAfterAdvert = 2;

// The grant is taken by value, so the task keeps its own copy across the frames it waits.
Task<> GrantSoon(Action grant) {
  for (int frame = 0; frame < kFramesAfterAdvert; ++frame) co_await NextFrame();
  grant();
}

}  // namespace

void LevelPopup::HideAndResume() {
  Hide();
  ResumePlay();
}

Action LevelPopup::HideAction() {
  return [popup = Handle(this)] {
    if (popup && popup->IsOpen()) popup->Hide();
  };
}

void LevelPopup::FollowWallet() {
  Child<ui::UIQuantity>("CoinCounter")->Follow(ItemType::Coin);
  Child<ui::UIQuantity>("GoldCounter")->Follow(ItemType::Gold);
  Child<ui::UIQuantity>("SilverCounter")->Follow(ItemType::Silver);
}

void LevelPopup::WatchAdvert(AdsReason reason, Action grant) {
  const services::AdRequest request(ClassName(), services::AdsFormat::rewarded_ad, reason);
  store::AdsManager::Instance()->WatchRewardAds(request, [popup = Handle(this), grant] {
    // Run on the popup, so the grant is dropped if the popup no longer exists.
    if (popup) popup->Run(GrantSoon(grant));
  });
}

std::optional<Item> UsablePrice(Item price, std::string_view seller) {
  const bool isCurrency =
      price.Type == ItemType::Coin || price.Type == ItemType::Gold || price.Type == ItemType::Silver;
  // Zero counts as a usable price: 0 Gold is returned as it is, while -1 Gold gives none.
  if (isCurrency && price.Amount >= 0) return price;
  log::Error("No usable price is configured for {}", seller);
  return std::nullopt;
}

}  // namespace qf::screens
