#include "store/holiday/holiday_offer_manager.h"

#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "store/shop/shop_manager.h"
#include "ui/ui_manager.h"

namespace qf::store {

// The shop manager has been listening since it woke, so its success popup lists a reward before it is granted here.
void HolidayOfferManager::Start() {
  Listen<ListenType::PurchaseIAPSuccess>(this, &HolidayOfferManager::OnPurchaseSuccess);
}

const std::vector<HolidayOfferPackage>& HolidayOfferManager::Packages() {
  return ShopManager::Instance()->HolidayOfferConfig().packages;
}

bool HolidayOfferManager::IsEventActive(HolidayOfferType type) {
  for (const HolidayOfferPackage& package : Packages()) {
    if (package.holidayOfferType == type && package.GetAvatarReward()) return package.active;
  }
  return false;
}

// Of two packages of one kind the first may have given every avatar it has: then the card sells the one that the home
// button is shown for.
const HolidayOfferPackage* HolidayOfferManager::FindActivePackage(HolidayOfferType type) {
  const HolidayOfferPackage* firstActive = nullptr;
  for (const HolidayOfferPackage& package : Packages()) {
    if (package.holidayOfferType != type || !package.active) continue;
    if (package.GetAvatarReward()) return &package;
    if (!firstActive) firstActive = &package;
  }
  return firstActive;
}

void HolidayOfferManager::ShowOfferPopup(HolidayOfferType type) {
  ui::ShowPopup<HolidayOfferPopup>(HolidayOfferPopupData{type});
}

void HolidayOfferManager::OnPurchaseSuccess(const std::string& productId) {
  for (const HolidayOfferPackage& package : Packages()) {
    const HolidayAvatarReward* reward = package.productId == productId ? package.GetAvatarReward() : nullptr;
    if (!reward) continue;
    // Reports know every holiday by this one source.
    const ResourceData source{EventSource::halloween_offer, EventSourceType::purchase};
    UserDataManager::Instance()->Claim(ItemType::Avatar, reward->avatar, source);
    UserDataManager::Instance()->Claim(ItemType::Frame, reward->frame, source);
    Broadcast<ListenType::UpdateHolidayEventData>(productId);
  }
}

}  // namespace qf::store
