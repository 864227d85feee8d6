/*
 * Checks that the level passed to Draw picks which of the config's lists an offer comes from, and
 * that lists without a usable entry give no offer.
 */
#include "screens/out_of_moves/out_of_moves_event_config.h"
#include "support/game_test.h"

namespace qf::screens {
namespace {

using enum OutOfMovesEventRewardType;
using OutOfMovesOfferTest = test::GameTest;

// Every list holds one entry, so each level has a single possible result. Level 5 gives the shop's
// Silver, 6 and 9 turn the CreateHole booster into a Drill to claim, and 10 gives Gold.
TEST_F(OutOfMovesOfferTest, TheLevelDecidesWhatIsDrawn) {
  const OutOfMovesEventConfig config{.shopType = {ItemType::Silver},
                                     .boosterTypes = {BoosterType::CreateHole},
                                     .currencyType = {ItemType::Gold},
                                     .boosterLevelRewardTypes = {ClaimTool},
                                     .currencyLevelLevelRewardTypes = {ClaimGold}};
  for (const auto& [level, kind, item] :
       {std::tuple{5, OpenShop, ItemType::Silver}, std::tuple{6, ClaimTool, ItemType::Drill},
        std::tuple{9, ClaimTool, ItemType::Drill}, std::tuple{10, ClaimGold, ItemType::Gold}}) {
    const OutOfMovesOffer offer = config.Draw(level).value();
    EXPECT_EQ(offer.kind, kind) << level;
    EXPECT_EQ(offer.item, item) << level;
  }
}

TEST_F(OutOfMovesOfferTest, EmptyOrMeaninglessListsOfferNothing) {
  OutOfMovesEventConfig config;
  for (const int level : {1, 6, 10}) EXPECT_FALSE(config.Draw(level)) << level;
  // The reward kind is a valid one here, so at level 6 only the booster type can be what rules the
  // offer out.
  config.boosterLevelRewardTypes = {ClaimTool};
  config.boosterTypes = {static_cast<BoosterType>(77)};
  config.shopType = {static_cast<ItemType>(77)};
  config.currencyLevelLevelRewardTypes = {static_cast<OutOfMovesEventRewardType>(77)};
  for (const int level : {1, 6, 10}) EXPECT_FALSE(config.Draw(level)) << level;
}

}  // namespace
}  // namespace qf::screens
