/*
 * Holds the catalogue's rules that take more than reading a field: which lines may be granted,
 * when a bundle's event runs, which holiday step comes next, and which packs count as gold or
 * silver. Results that are pointers lead into the catalogue's own lists, so they last only as long
 * as those lists stay unchanged.
 */
#include "store/shop/shop_config.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/records/enum_names.h"
#include "foundation/records/player_profile_data.h"
#include "foundation/records/record_assets.h"
#include "foundation/time/time_text.h"
#include "store/shop/shop_text.h"

namespace qf::store {
namespace {

// Goes by the regular items, not an event's. A pack with both currencies is found for each of
// them.
std::vector<const ItemPackage*> PackagesHolding(const ItemPackages& section, ItemType currency) {
  std::vector<const ItemPackage*> holding;
  for (const ItemPackage& package : section.packages) {
    if (FindRow(package.items, &Item::Type, currency)) holding.push_back(&package);
  }
  return holding;
}

}  // namespace

std::vector<Item> GrantableItems(const std::vector<Item>& items, std::string_view productId) {
  std::vector<Item> grantable;
  for (const Item& item : items) {
    // Zero passes: amounts 5, -2 and 0 leave 5 and 0.
    if (item.Amount >= 0) {
      grantable.push_back(item);
    } else {
      log::Error("'{}' would take {} {} away, and that line is not granted", productId, -item.Amount,
                 EnumName(item.Type));
    }
  }
  return grantable;
}

bool BundlePackageEvents::IsEventTime() const {
  if (!active) return false;
  const DateTime now = DateTime::Now();
  // Both ends are exclusive, so the event is off at the exact start and end times.
  return ZKStringToDateTime(startTime) < now && now < ZKStringToDateTime(endTime);
}

std::string BundlePackageEvents::GetTimeCount() const {
  return ShopCountdownText(ZKStringToDateTime(endTime) - DateTime::Now());
}

const HolidayAvatarReward* HolidayOfferPackage::GetAvatarReward() const {
  const std::vector<int>& owned = PlayerProfileData::Shared().avatarsUnlocked;
  for (const HolidayAvatarReward& reward : avatarRewards) {
    // Only the avatar decides, not the frame. With steps for avatars 4, 7 and 9 and avatar 4
    // owned, the step for 7 is returned.
    if (std::ranges::count(owned, reward.avatar) == 0) return &reward;
  }
  return nullptr;
}

ShopConfig& ShopConfig::Shared() { return SharedRecord<ShopConfig>("Config/ShopConfig"); }

std::vector<const ItemPackage*> ShopConfig::SilverPackages() const {
  return PackagesHolding(itemsPackages, ItemType::Silver);
}

std::vector<const ItemPackage*> ShopConfig::GoldPackages() const {
  return PackagesHolding(itemsPackages, ItemType::Gold);
}

std::string ShopConfig::GetMasterPassProductID() const {
  const auto sold = std::ranges::find_if(masterPass, IsSoldHere, &ProductId::platform);
  return sold == masterPass.end() ? std::string() : sold->productId;
}

}  // namespace qf::store
