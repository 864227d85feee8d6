#pragma once

#include "foundation/records/booster_records.h"

namespace qf::inline foundation {

// What was paid and what was gained in an exchange. The member names are sent to analytics as they stand.
BOOST_DEFINE_ENUM_CLASS(SpendName, undefined, watch_ads, screwdriver, hammer, reset, undo, gold, silver, coin)
BOOST_DEFINE_ENUM_CLASS(EarnName, undefined, watch_ads, screwdriver, hammer, reset, undo, gold, silver, coin,
                        unlock_a_hole, additional_time, ret)

constexpr SpendName ToSpendName(ItemType type) {
  switch (type) {
    case ItemType::Coin: return SpendName::coin;
    case ItemType::Screwdriver: return SpendName::screwdriver;
    case ItemType::Hammer: return SpendName::hammer;
    case ItemType::Gold: return SpendName::gold;
    case ItemType::Silver: return SpendName::silver;
    case ItemType::Reset: return SpendName::reset;
    case ItemType::Undo: return SpendName::undo;
    default: return SpendName::undefined;
  }
}

// EarnName begins with the members of SpendName.
constexpr EarnName ToEarnName(ItemType type) { return static_cast<EarnName>(ToSpendName(type)); }
constexpr EarnName ToEarnName(BoosterType type) { return ToEarnName(ConvertBoosterType(type)); }

}  // namespace qf::inline foundation
