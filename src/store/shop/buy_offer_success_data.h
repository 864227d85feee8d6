#pragma once

#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "foundation/records/item.h"

namespace qf::store {

class BuyOfferSuccessPopup;

enum class BuyOfferType { InShop, PiggyBank, TreasureHunt, SeasonalTreasure };

// One granted thing, and the text under it.
struct RewardLine {
  Sprite icon;
  std::string text;
  // What it grants, which flies from the line to the counters; none for a line that only tells.
  Item item;
};

// The data of the purchase success popup.
struct BuyOfferSuccessPopupData {
  std::vector<RewardLine> spritesIconReward;
  BuyOfferType buyOfferType = BuyOfferType::InShop;
};

}  // namespace qf::store
