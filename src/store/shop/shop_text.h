#pragma once

#include <string>

#include "foundation/records/item.h"
#include "foundation/time/time_span.h"

namespace qf::store {

// Of a bundle's event or a VIP pass: 02d05h, or 05:03:09 on the last day.
std::string ShopCountdownText(TimeSpan left);
// Until a free pack is ready: 01h05, or 04:07 in the last hour.
std::string FreePackWaitText(TimeSpan left);
// Minutes as 45m, 2h or 1h30.
std::string ConvertIntToTimeString(int minutes);
// Under an item in a pack's cell: x3, or +1h30 for a timed one.
std::string PackAmountText(Item item);

}  // namespace qf::store
