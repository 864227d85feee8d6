/*
 * Holds the packages on sale with the player's picks, and spends nothing itself. Select admits a
 * paid pick while Remaining covers its price, and Settle tests the paid picks again, in list
 * order, against the balance read at that moment.
 */
#include "screens/hud/win_streak_basket.h"

#include <algorithm>
#include <map>

namespace qf::screens {

namespace {
// Prices are configured remotely.
int PriceOf(const WinStreakPackage& pack) { return std::max(0, pack.Price); }
}  // namespace

WinStreakBasket::WinStreakBasket(const std::vector<WinStreakPackage>& packages, Balance owned)
    : owned_(std::move(owned)) {
  for (const WinStreakPackage& pack : packages) lines_.push_back({pack});
}

int WinStreakBasket::Spendable(ItemType currency) const {
  // Other currencies count as zero, so a package priced in one can be picked if it is free or its
  // price is 0.
  return currency == ItemType::Gold || currency == ItemType::Silver ? std::max(0, owned_(currency)) : 0;
}

int WinStreakBasket::Remaining(ItemType currency) const {
  int remaining = Spendable(currency);
  for (const auto& [pack, pick] : lines_) {
    if (pick == Pick::Paid && pack.UnitExchange == currency) remaining = std::max(0, remaining - PriceOf(pack));
  }
  return remaining;
}

bool WinStreakBasket::Select(std::size_t index, bool isFree) {
  Line& line = lines_.at(index);
  // The price of a paid pick is already off Remaining, so testing it again would count it twice.
  if (line.pick != Pick::None) return true;
  if (!isFree && Remaining(line.pack.UnitExchange) < PriceOf(line.pack)) return false;
  line.pick = isFree ? Pick::Free : Pick::Paid;
  return true;
}

WinStreakBasket::Settlement WinStreakBasket::Settle() const {
  Settlement settlement;
  std::map<ItemType, int> spent;
  for (const auto& [pack, pick] : lines_) {
    if (pick == Pick::Free) settlement.free.push_back(pack);
    // If the balance has dropped to 100 gold, picks at 60, 50 and 30 settle as 60 and 30: the 50
    // finds 40 left and is skipped, not the rest.
    if (pick != Pick::Paid || Spendable(pack.UnitExchange) - spent[pack.UnitExchange] < PriceOf(pack)) continue;
    spent[pack.UnitExchange] += PriceOf(pack);
    settlement.paid.push_back(pack);
  }
  return settlement;
}

}  // namespace qf::screens
