#pragma once

#include "foundation/records/booster_records.h"

namespace qf::inline foundation {

// Why an advert is asked for. The member names are sent to analytics as they stand.
BOOST_DEFINE_ENUM_CLASS(AdsReason, undefined, continue_game, unlock_hole, level_win, level_lose, level_retry, back_home,
                        undo, reset, screwdriver, hammer, lucky_spin, daily_reward, shop_item_free, daily_challenge,
                        out_of_moves)

constexpr AdsReason ToAdsReason(BoosterType type) {
  switch (type) {
    case BoosterType::RemoveScrew: return AdsReason::screwdriver;
    case BoosterType::RemoveIron: return AdsReason::hammer;
    case BoosterType::Reset: return AdsReason::reset;
    case BoosterType::Undo: return AdsReason::undo;
    default: return AdsReason::undefined;
  }
}

}  // namespace qf::inline foundation
