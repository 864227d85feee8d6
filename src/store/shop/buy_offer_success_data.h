#pragma once

#include <string>
#include <vector>

#include "engine/draw/sprite.h"

namespace qf::store {

class BuyOfferSuccessPopup;

enum class BuyOfferType { InShop, PiggyBank, TreasureHunt, SeasonalTreasure };

// One granted thing, and the text under it.
struct RewardLine {
  Sprite icon;
  std::string text;
};

// The data of the purchase success popup.
struct BuyOfferSuccessPopupData {
  std::vector<RewardLine> spritesIconReward;
  BuyOfferType buyOfferType = BuyOfferType::InShop;
};

}  // namespace qf::store
