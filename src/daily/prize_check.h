#pragma once

#include <algorithm>
#include <span>

#include "foundation/records/item_so.h"

namespace qf::daily {

// Whether a configured list can be shown and granted: it has items, each of a known kind, and none takes away.
inline bool IsPrizeList(std::span<const Item> items) {
  return !items.empty() && std::ranges::all_of(items, [](const Item& item) {
    return item.Amount >= 0 && ItemSO::Shared().GetReference(item.Type);
  });
}

}  // namespace qf::daily
