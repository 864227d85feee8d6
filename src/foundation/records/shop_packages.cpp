/*
 * Computes item amounts for packages, working in 64 bits and clamping to the range of int at each
 * step.
 */
#include "foundation/records/shop_packages.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qf::inline foundation {
namespace {

// Callers must widen before they multiply or add, or the overflow happens before the clamp.
// Negative results become 0.
int Saturated(std::int64_t amount) {
  return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace

int AmountIn(const std::vector<Item>& items, ItemType type) {
  const Item* item = FindRow(items, &Item::Type, type);
  return item ? item->Amount : 0;
}

Item Multiplied(Item item, int times) { return {item.Type, Saturated(std::int64_t{item.Amount} * times)}; }

std::vector<Item> VipPassPackage::GetAllRewards() const {
  std::vector<Item> all = items;
  if (dayVip <= 0) return all;
  // With 100 Gold in `items` and 20 Gold a day for 7 days, the Gold entry becomes 100 + 140 = 240.
  // A kind that the list lacks is appended.
  for (const Item& daily : dailyReward) {
    const Item total = Multiplied(daily, dayVip);
    if (Item* same = FindRow(all, &Item::Type, total.Type)) {
      same->Amount = Saturated(std::int64_t{same->Amount} + total.Amount);
    } else {
      all.push_back(total);
    }
  }
  return all;
}

}  // namespace qf::inline foundation
