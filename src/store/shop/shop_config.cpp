#include "store/shop/shop_config.h"

#include <algorithm>

#include "foundation/records/player_profile_data.h"
#include "foundation/records/record_assets.h"
#include "foundation/time/time_text.h"
#include "store/shop/shop_text.h"

namespace qf::store {
namespace {

std::vector<const ItemPackage*> PackagesHolding(const ItemPackages& section, ItemType currency) {
  std::vector<const ItemPackage*> holding;
  for (const ItemPackage& package : section.packages) {
    if (FindRow(package.items, &Item::Type, currency)) holding.push_back(&package);
  }
  return holding;
}

}  // namespace

bool BundlePackageEvents::IsEventTime() const {
  if (!active) return false;
  const DateTime now = DateTime::Now();
  return ZKStringToDateTime(startTime) < now && now < ZKStringToDateTime(endTime);
}

std::string BundlePackageEvents::GetTimeCount() const {
  return ShopCountdownText(ZKStringToDateTime(endTime) - DateTime::Now());
}

const HolidayAvatarReward* HolidayOfferPackage::GetAvatarReward() const {
  const std::vector<int>& owned = PlayerProfileData::Shared().avatarsUnlocked;
  for (const HolidayAvatarReward& reward : avatarRewards) {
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
