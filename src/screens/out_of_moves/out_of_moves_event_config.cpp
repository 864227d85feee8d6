/*
 * Draws the offer shown beside the out-of-moves warning. Draw first picks a kind of reward from
 * the list for the player's level, then an item from the list for that kind, and returns an offer
 * if the item is known to ItemSO.
 */
#include "screens/out_of_moves/out_of_moves_event_config.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/records/item_so.h"
#include "foundation/records/record_assets.h"

namespace qf::screens {
namespace {

template <class T>
std::optional<T> PickFrom(const std::vector<T>& list) {
  if (list.empty()) return std::nullopt;
  return Random::Game().Pick(list);
}

}  // namespace

OutOfMovesEventConfig& OutOfMovesEventConfig::Shared() {
  return SharedRecord<OutOfMovesEventConfig>("Config/OutOfMovesEventConfig");
}

std::optional<OutOfMovesOffer> OutOfMovesEventConfig::Draw(int level) const {
  using enum OutOfMovesEventRewardType;
  std::optional<OutOfMovesEventRewardType> kind = OpenShop;
  if (level >= boosterLevel) {
    // With the default limits, level 5 keeps the shop, 6 to 9 use the booster list and 10 the
    // currency list.
    kind = PickFrom(level < currencyLevel ? boosterLevelRewardTypes : currencyLevelLevelRewardTypes);
  }

  // An empty reward list leaves kind without a value, so neither branch below runs, the item stays
  // None and no offer is returned.
  OutOfMovesOffer offer{kind.value_or(OpenShop)};
  if (kind == ClaimTool) {
    offer.booster = PickFrom(boosterTypes).value_or(BoosterType::Unknow);
    offer.item = ConvertBoosterType(offer.booster);
  } else if (kind == OpenShop || kind == ClaimGold) {
    offer.item = PickFrom(kind == OpenShop ? shopType : currencyType).value_or(ItemType::None);
  }
  if (offer.item != ItemType::None && ItemSO::Shared().GetReference(offer.item)) return offer;
  log::Error("The out-of-moves configuration has nothing to offer at level {}", level);
  return std::nullopt;
}

}  // namespace qf::screens
