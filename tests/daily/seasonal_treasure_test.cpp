/*
 * Checks the seasonal treasure ladder, whose free and paid packs are taken in order. The tests
 * start the game with the shipped ladder, then send purchase and reset broadcasts and read the
 * service, the inventory and the packs. Broken ladders go straight to CreatePacks, and the count
 * of flying reward icons is tested without a game.
 */
#include "daily/treasure/seasonal_treasure_service.h"
#include "daily/treasure/treasure_reward_flight.h"
#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/scope/container.h"
#include "store/purchase/iap_handle.h"
#include "store/purchase/iap_manager.h"
#include "support/game_test.h"

namespace qf::daily {
namespace {

class SeasonalTreasureTest : public test::GameTest {
 protected:
  static SeasonalTreasureService& Service() { return Resolve<SeasonalTreasureService>(); }
  static SeasonalTreasureReward& Ladder() { return SeasonalTreasureConfig::Shared().rewards.front(); }

  // The service's packs may not be there right after the start, so this waits for them. Its ASSERT
  // needs a void function.
  void StartWithLadder() {
    Start();
    ASSERT_TRUE(RunUntil([] { return !Service().GetCollection().empty(); }));
  }
};

TEST_F(SeasonalTreasureTest, ShippedPaidPacksAreInTheStoreButNotInTheCatalogue) {
  StartWithLadder();
  // Prices are asked for only after the store has finished fetching its product data.
  ASSERT_TRUE(RunUntil([] { return store::IAPHandle::Instance()->CompleteGetProductMetadata(); }));
  for (const auto& pack : Ladder().premiumSeasonalTreasurePacks) {
    EXPECT_TRUE(store::IAPManager::Instance()->GetPrice(pack.productId)) << pack.productId;
    EXPECT_EQ(store::IAPHandle::Instance()->GetShopPackage(pack.productId), nullptr) << pack.productId;
  }
}

TEST_F(SeasonalTreasureTest, ALatePurchasePaysItsItemsButSkipsNoPack) {
  StartWithLadder();
  // This must be a copy, since the next line empties the list that Ladder reads from.
  const PremiumTreasurePackConfig paid = Ladder().premiumSeasonalTreasurePacks.back();
  SeasonalTreasureConfig::Shared().rewards.clear();  // The service must not depend on the list any more.
  const Item item = paid.items.front();
  const int before = UserDataManager::Instance()->GetAmountItem(item.Type);

  Broadcast<ListenType::PurchaseIAPSuccess>(paid.productId);
  EXPECT_EQ(UserDataManager::Instance()->GetAmountItem(item.Type), before + item.Amount);
  // Buying the last pack first pays its items, yet progress stays at 0, so the packs before it can
  // still be taken in turn.
  EXPECT_EQ(Service().GetLastestPurchasedOrder(), 0);
  EXPECT_FALSE(Service().FindPack(paid.order)->IsPurchased());
}

TEST_F(SeasonalTreasureTest, TheWeeksProgressIsKeptUntilItIsReset) {
  // The record has to be written before the start, which loads it. An index of 2 marks the second
  // pack as bought.
  WriteSave(DataType::UserSeasonalTreasureData, R"({"weekNumber": 11, "packBoughtIndex": 2})");
  StartWithLadder();
  EXPECT_TRUE(Service().FindPack(2)->IsPurchased());
  EXPECT_FALSE(Service().CheckHasFreeClaim());

  Broadcast<ListenType::ResetSeasonalTreasure>();
  EXPECT_FALSE(Service().FindPack(1)->IsPurchased());
  EXPECT_TRUE(Service().CheckHasFreeClaim());
}

TEST_F(SeasonalTreasureTest, ALadderThatCannotBeClimbedGivesNoPacks) {
  Start();
  using Damage = void (*)(SeasonalTreasureReward&);
  // Each entry breaks one thing: the first free pack's order or items, the list of paid packs, or
  // a product id that is empty or used twice. Lambdas without captures convert to the plain
  // function pointer, which also fixes their auto parameter.
  const Damage damages[] = {
      [](auto& ladder) { ladder.freeSasonalTreasurePacks[0].order = 0; },
      [](auto& ladder) { ladder.freeSasonalTreasurePacks[0].order = 2; },
      [](auto& ladder) { ladder.freeSasonalTreasurePacks[0].items.clear(); },
      [](auto& ladder) { ladder.premiumSeasonalTreasurePacks.clear(); },
      [](auto& ladder) { ladder.premiumSeasonalTreasurePacks[0].productId.clear(); },
      [](auto& ladder) {
        ladder.premiumSeasonalTreasurePacks[0].productId = ladder.premiumSeasonalTreasurePacks[1].productId;
      },
  };
  for (const Damage& damage : damages) {
    // A fresh copy for each round keeps one damage from hiding the effect of the next.
    SeasonalTreasureReward ladder = Ladder();
    damage(ladder);
    // The message is the entry's index, which works because the loop variable refers to the array
    // element itself.
    EXPECT_TRUE(CreatePacks(ladder).empty()) << &damage - damages;
  }
}

TEST(TreasureRewardFlightTest, FewIconsFlyHoweverLargeTheReward) {
  using enum ItemType;
  // Coins give one icon for ten, so 250 give 25, but 7 still give one. Gold gives one each up to
  // 30. For AddTime and Avatar the amount does not set the number of icons.
  const std::pair<Item, int> cases[] = {{{Coin, 250}, 25},  {{Coin, 7}, 1},       {{Gold, 3}, 3},
                                        {{Gold, 5000}, 30}, {{AddTime, 3600}, 1}, {{Avatar, 21}, 1}};
  for (const auto& [item, icons] : cases) EXPECT_EQ(TreasureRewardFlight::IconCount(item), icons) << item.Amount;
}

}  // namespace
}  // namespace qf::daily
