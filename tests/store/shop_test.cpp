/*
 * Plays the shop through the running game: the tests use the shipped catalogue or feed in another,
 * open the store under virtual time, and look at cells, sale rules or the player's items. A remote
 * answer is set before OpenStore, so that it is there while the game loads. Time passes in two
 * ways: SkipTime moves the clock alone, and RunFor then gives the page frames in which to notice.
 * The last test needs no game and checks how times and amounts are worded.
 */
#include "engine/canvas/scroll_view.h"
#include "foundation/records/player_profile_data.h"
#include "store/shop/exchange_manager.h"
#include "store/shop/shop_sections.h"
#include "store/shop/shop_text.h"
#include "store_test.h"
#include "ui/messages/message_popup.h"

namespace qf::store {
namespace {

using ::testing::IsEmpty;

using ShopTest = test::StoreTest;

constexpr double kHour = 3600;

// The clock starts at 12:00 and the event ends at 13:00, so the first purchase falls inside the
// event and grants its 9 gold in place of the regular 5.
TEST_F(ShopTest, ABundleInAPopupShowsWhatItGrantsBeforeAndAfterItsEventEnds) {
  constexpr char kBundle[] = "tarnwick.consumable.bundle.starter";
  Local().remoteAnswer["shop_config"] = R"({"bundlePackages":{"packages":[{
      "productId":"tarnwick.consumable.bundle.starter","active":true,"items":[{"Type":"Gold","Amount":5}],
      "events":{"active":true,"endTime":"2025-03-10T13:00:00+00:00","eventItems":[{"Type":"Gold","Amount":9}]}}]}})";
  OpenStore();
  Node& popup = ui::ShowPopup<ui::MessagePopup>(ui::MessagePopupData{"Offer", ""})->GetNode();
  const auto* cell = InitPackage<ShopBundlePackUI>(ShopManager::Instance()->BundlePackages().at(0), popup, {});
  const auto shown = [cell] { return cell->Child<Text>("Items/Amount")->GetText(); };

  EXPECT_EQ(shown(), "x9");
  Buy(kBundle);
  EXPECT_EQ(Amount(ItemType::Gold), 9);

  // An hour on top of the seconds already played passes 13:00. The skip runs no frame, so the cell
  // needs the following 1.1 seconds to change its text.
  SkipTime(kHour);
  RunFor(1.1);
  EXPECT_EQ(shown(), "x5");
  Buy(kBundle);
  // The event's 9 plus the regular 5.
  EXPECT_EQ(Amount(ItemType::Gold), 14);
}

TEST_F(ShopTest, SectionsStandInTheCataloguesOrderAndEachCanBeScrolledTo) {
  // An order may be negative and the numbers may have gaps: they are sort keys, not positions.
  Local().remoteAnswer["shop_config"] = R"({"itemsPackages":{"order":-4,"goldOrder":9},"bundlePackages":{"order":70}})";
  OpenStore();
  const auto& list = *Scene::Canvas().Find("ShopScrollScreen/List")->Get<ScrollView>();
  EXPECT_EQ(list.Content().Children().front()->Name(), "Tickets");
  EXPECT_EQ(list.Content().Children().back()->Name(), "Bundles");
  // The list's first child is Tickets, so an index of 0 means that Silver comes first within its
  // own parent, deeper down.
  EXPECT_EQ(list.Content().Find("Silver")->SiblingIndex(), 0);

  using enum ui::PackageTarget;
  for (const auto& [target, name] : {std::pair{Bundles, "Bundles"}, {Gold, "Gold"}, {VipPass, "VipPasses"}}) {
    ui::OpenShop(target);
    RunFor(1);
    // How far the section's top edge lies below the viewport's. It has to be the same 130 for each
    // target, wherever the section stands in the list.
    const float belowTop = list.Viewport().WorldRect().max.y - list.Content().Find(name)->WorldRect().max.y;
    EXPECT_NEAR(belowTop, 130, 1) << name;
  }
}

TEST_F(ShopTest, WhatGivesNothingOrIsNotSoldHereHasNoCell) {
  OpenStore();
  const ShopConfig& catalogue = ShopManager::Instance()->Config();
  const std::function<void(ItemPackage&)> flaws[] = {
      [](ItemPackage& pack) { pack.platform = StorePlatform::IOS; },
      [](ItemPackage& pack) { pack.active = false; },
      [](ItemPackage& pack) { pack.productId = "not.on.the.list"; },
      [](ItemPackage& pack) { pack.items[0].Amount = -5; },
      [](ItemPackage& pack) { pack.events = {.active = true}; },
  };
  for (const auto& spoil : flaws) {
    // A fresh copy each round keeps the flaws from adding up, and the check of the intact copy
    // shows that the refusal comes from the flaw alone.
    ItemPackage pack = catalogue.itemsPackages.packages.at(0);
    EXPECT_TRUE(IsFitToSell(pack));
    spoil(pack);
    EXPECT_FALSE(IsFitToSell(pack));
  }
  VipPassPackage pass = catalogue.vipPassPackages.packages.at(0);
  pass.dayVip = 0;
  EXPECT_FALSE(IsFitToSell(pass));
}

TEST_F(ShopTest, AnExchangeNeedsItsCoins) {
  OpenStore();
  UserDataManager::Instance()->SetItem(ItemType::Coin, 500);
  const ExchangePackage package{.item = ItemType::Gold, .coinAmount = 300, .itemAmount = 2};
  ExchangeManager::Change(package);
  // 500 - 300 leaves 200, which is short of another 300: the second exchange takes no coins and
  // gives no gold.
  ExchangeManager::Change(package);
  EXPECT_EQ(Amount(ItemType::Coin), 200);
  EXPECT_EQ(Amount(ItemType::Gold), 2);
}

TEST_F(ShopTest, FreePacksAreCappedForTheDayAcrossARestart) {
  OpenStore();
  for (const WatchAdsPackage& package : ShopManager::Instance()->Config().watchAdsPackages.WatchAdsPackagess) {
    // Uses up the daily allowance of each package, so that none has a text left to show after the
    // restart.
    for (int claim = 0; claim < package.MaxPerDay; ++claim) ShopManager::HandleClaimWatchAds(package);
  }
  Reopen();
  ShowShop();
  EXPECT_THAT(TextsIn("FreePacks"), IsEmpty());

  // 12:00 plus 12 hours and the seconds already played is just past midnight, so the allowance
  // starts afresh.
  SkipTime(12 * kHour);
  Reopen();
  ShowShop();
  EXPECT_EQ(std::ranges::count(TextsIn("FreePacks"), "Claim"), 3);
}

TEST_F(ShopTest, AHolidayPackListsAnAvatarOnlyWhileOneIsLeftToWin) {
  OpenStore();
  HolidayOfferPackage package;
  package.items = {{ItemType::RemoveAds, 1}, {ItemType::InfiniteLives, 90}};
  package.avatarRewards = {{.avatar = 14, .frame = 14}};
  // The two items give two lines, and the one avatar reward adds the other two.
  EXPECT_EQ(ShopManager::RewardLinesOf(package).size(), 4u);

  // Owning avatar 14 removes both lines of that reward. Of the items left, RemoveAds has an empty
  // text and 90 minutes read as 1.5h.
  PlayerProfileData::Shared().avatarsUnlocked.push_back(14);
  const std::vector<RewardLine> lines = ShopManager::RewardLinesOf(package);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "");
  EXPECT_EQ(lines[1].text, "1.5h");
}

TEST(ShopText, WordsTimes) {
  // 53 hours are 2 days and 5 hours.
  EXPECT_EQ(ShopCountdownText(TimeSpan::FromMinutes(53 * 60)), "02d05h");
  EXPECT_EQ(ShopCountdownText(TimeSpan::FromSeconds(5 * 3600 + 189)), "05:03:09");
  // A time that has already passed reads as zero, not as a negative time.
  EXPECT_EQ(ShopCountdownText(TimeSpan::FromSeconds(-5)), "00:00:00");
  EXPECT_EQ(FreePackWaitText(TimeSpan::FromMinutes(65)), "01h05");
  EXPECT_EQ(FreePackWaitText(TimeSpan::FromSeconds(247)), "04:07");
  // Minutes are left out at a whole hour and get no leading zero: 65 gives +1h5 here, but 01h05 as
  // a waiting time.
  for (const auto& [minutes, text] : {std::pair{45, "+45m"}, {120, "+2h"}, {65, "+1h5"}}) {
    EXPECT_EQ(PackAmountText({ItemType::InfiniteLives, minutes}), text);
  }
}

}  // namespace
}  // namespace qf::store
