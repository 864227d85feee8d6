/*
 * Formats time spans and item amounts as the short labels of the shop, choosing the units by how
 * much time there is.
 */
#include "store/shop/shop_text.h"

#include <fmt/core.h>

#include <algorithm>

namespace qf::store {

std::string ShopCountdownText(TimeSpan left) {
  // An overdue countdown stays at 00:00:00 instead of showing negative parts.
  left = std::max(left, TimeSpan());
  if (left.Days() > 0) return fmt::format("{:02}d{:02}h", left.Days(), left.Hours());
  return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

std::string FreePackWaitText(TimeSpan left) {
  // Total hours keep a wait of more than a day whole: 26 hours and 5 minutes read 26h05.
  if (const int hours = static_cast<int>(left.TotalHours()); hours > 0) {
    return fmt::format("{:02}h{:02}", hours, left.Minutes());
  }
  return fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
}

std::string ConvertIntToTimeString(int minutes) {
  constexpr int kHour = 60;
  if (minutes < kHour) return fmt::format("{}m", minutes);
  if (minutes % kHour == 0) return fmt::format("{}h", minutes / kHour);
  // The minutes are not padded here: 65 gives 1h5.
  return fmt::format("{}h{}", minutes / kHour, minutes % kHour);
}

std::string PackAmountText(Item item) {
  if (item.Type == ItemType::InfiniteLives) return "+" + ConvertIntToTimeString(item.Amount);
  return fmt::format("x{}", item.Amount);
}

}  // namespace qf::store
