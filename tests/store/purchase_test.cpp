/*
 * Follows purchases through the local store from the payment sheet to the records: what is
 * granted, in what order events arrive, and what survives a failure, a restore or a kill. Each
 * test opens the store on a data folder, buys, and often closes and opens again to see what the
 * next start makes of the saved state. Some tests swap in a disk that fails on demand, or put back
 * an earlier copy of the folder. The rule behind most of them is that a recorded payment yields
 * its goods exactly once.
 */
#include <filesystem>
#include <regex>

#include "engine/assets/assets.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/lucky_draw_data.h"
#include "foundation/records/nut_fest_data.h"
#include "foundation/records/seasonal_treasure_data.h"
#include "foundation/records/user_data.h"
#include "store_test.h"
#include "support/failing_files.h"
#include "ui/messages/message_notify.h"

namespace qf::store {
namespace {

using platform::ServiceMode;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using PurchaseTest = test::StoreTest;

TEST_F(PurchaseTest, EveryProductThatAConfigurationNamesIsRegisteredAndPriced) {
  OpenStore();
  const std::regex productId(R"re("(tarnwick\.[^"]+)")re");
  int named = 0;
  // Scans the raw text of the configuration files, so a product id is found in whatever field it
  // stands. List returns paths without their extension, which is added back for the read.
  for (const std::string& path : Assets::Get().List("Config", ".json")) {
    // Has to be a named variable, as the match iterator points into it throughout the loop.
    const std::string text = Assets::Get().Read(path + ".json").value();
    for (std::sregex_iterator match(text.begin(), text.end(), productId); match != std::sregex_iterator(); ++match) {
      EXPECT_TRUE(IAPManager::IsProductIDValid(match->str(1))) << match->str(1) << " in " << path;
      EXPECT_TRUE(IAPManager::Instance()->GetPrice(match->str(1))) << match->str(1) << " in " << path;
      ++named;
    }
  }
  // Keeps the test from passing when the pattern or the folder finds no product at all.
  EXPECT_GT(named, 0);
}

TEST_F(PurchaseTest, ANonConsumableIsAnnouncedThenGrantedThenCelebrated) {
  OpenStore();
  std::vector<std::string> heard;
  // Notes the amount held at the moment of each event. "owned 0" means that a listener of
  // PurchaseNonConsumable runs before the grant, while listeners of the two later events already
  // see the goods.
  const auto note = [&](const char* event) {
    heard.push_back(fmt::format("{} {}", event, Amount(ItemType::RemoveAds)));
  };
  Listen<ListenType::PurchaseNonConsumable>(&listener, [&] { note("owned"); });
  Listen<ListenType::PurchaseRemoveAds>(&listener, [&] { note("no ads"); });
  Listen<ListenType::PurchaseIAPSuccess>(&listener, [&] { note("success"); });
  Buy(kNoAds);
  EXPECT_THAT(heard, ElementsAre("owned 0", "no ads 1", "success 1"));
  EXPECT_TRUE(UserDataManager::Instance()->IsPurchaseIAP());
  EXPECT_THAT(ShopData::Shared().OwnedProductId, ElementsAre(kNoAds));
}

TEST_F(PurchaseTest, EveryFailureEndsOnceWithTheSpinnerDownAndNothingGranted) {
  OpenStore();
  // The last case has a store that is willing to sell, but the product is unknown to it, and that
  // must end like any other failure.
  const std::tuple<const char*, ServiceMode, const char*> cases[] = {
      {kGoldPack, ServiceMode::Cancel, "purchase_cancel"},
      {kGoldPack, ServiceMode::Fail, "purchase_fail"},
      {"not.in.the.store", ServiceMode::Buy, "purchase_fail"},
  };
  std::vector<std::string> failed;
  Listen<ListenType::PurchaseIAPFailed>(&listener, [&](const std::string& id) { failed.push_back(id); });
  for (const auto& [productId, answer, event] : cases) {
    // Counts over the whole log, which is why the check compares with the count before the
    // purchase. The event name is copied into the lambda because it is a structured binding.
    const auto reports = [name = event] {
      return std::ranges::count_if(Local().analytics.Sent(), [name](const auto& sent) { return sent.name == name; });
    };
    const auto before = reports();
    Buy(productId, answer);
    // Empties the list for the next case while checking that exactly one failure was announced.
    EXPECT_THAT(std::exchange(failed, {}), ElementsAre(productId));
    EXPECT_EQ(reports(), before + 1) << event;
    EXPECT_FALSE(ui::BaseUIManager::Instance()->IsSpinnerShown());
  }
  EXPECT_EQ(Amount(ItemType::Gold), 0);
}

TEST_F(PurchaseTest, ARestoreGivesBackOnlyTheRemovalOfAdvertsEvenAfterAFailedPurchase) {
  constexpr char kSpecial[] = "tarnwick.nonconsumable.removeads.special";
  OpenStore();
  Buy(kSpecial);
  Close();
  // Written between Close and OpenStore, so the next start loads empty records while the local
  // store still remembers the purchase.
  WriteSave(DataType::UserData, "{}");
  WriteSave(DataType::UserShop, "{}");
  OpenStore();
  ShowShop();
  EXPECT_TRUE(UserDataManager::Instance()->IsRemoveAds());
  EXPECT_THAT(TextsIn("RemoveAds"), Contains("Owned"));

  Buy(kSpecial);  // refused: it is owned
  IAPManager::Instance()->RestorePurchases();
  RunFor(0.5);
  // The product came with gold the first time. Neither the restore at the start, nor the refused
  // purchase followed by a restore on request, may hand it out again.
  EXPECT_EQ(Amount(ItemType::Gold), 0);
}

// The store hands the finished purchase back at every start; only a player who has lost it gets it again, once.
TEST_F(PurchaseTest, ARestoredRemovalOfAdvertsIsGrantedOnlyToAPlayerWhoLostIt) {
  // Counts the analytics events that report RemoveAds as gained. The log is empty again after each
  // start, so the result speaks of the current run alone.
  const auto grants = [] {
    return std::ranges::count_if(Local().analytics.Sent(), [](const platform::SentEvent& sent) {
      const platform::TypedParameter removeAds{"name", std::string("RemoveAds")};
      return sent.name == "resource_source" && std::ranges::count(sent.parameters, removeAds) > 0;
    });
  };
  OpenStore();
  Buy(kNoAds);
  ASSERT_EQ(Amount(ItemType::RemoveAds), 1);
  // Two starts with the records intact: the store offers the purchase again, but the player has
  // it, so no grant is reported.
  for (int start = 0; start < 2; ++start) {
    Reopen();
    EXPECT_EQ(Amount(ItemType::RemoveAds), 1);
    EXPECT_EQ(grants(), 0);
  }

  Close();
  WriteSave(DataType::UserData, "{}");
  WriteSave(DataType::UserShop, "{}");
  OpenStore();
  EXPECT_EQ(Amount(ItemType::RemoveAds), 1);
  EXPECT_EQ(grants(), 1);
  EXPECT_THAT(ShopData::Shared().OwnedProductId, ElementsAre(kNoAds));
  // The grant was saved, so one more start must not repeat it.
  Reopen();
  EXPECT_EQ(Amount(ItemType::RemoveAds), 1);
  EXPECT_EQ(grants(), 0);
}

TEST_F(PurchaseTest, GoodsThatCouldNotBeSavedAreDeliveredAgainOnce) {
  // The test keeps its own handle to the disk, to switch the faults while the game uses the same
  // object through files. Both work on the same data folder.
  const auto disk = std::make_shared<test::FailingFiles>(data.Path());
  files = disk;
  Reopen();
  // Empties the queue of pending writes first, so that the fault hits the purchase and nothing
  // earlier.
  platform::Platform::Current().FlushWrites();
  // The payment is recorded, but the commit of the goods, with the purchase's finish, fails.
  disk->FailWrites("records.journal");
  Buy(kGoldPack);
  // Nor does the commit get through while the game closes.
  Close([&] { disk->Heal(); });

  OpenStore();
  // The first start after the failure delivers the 5 gold; the second finds the purchase finished
  // and adds nothing.
  EXPECT_EQ(Amount(ItemType::Gold), 5);
  Reopen();
  EXPECT_EQ(Amount(ItemType::Gold), 5);
  // Gold is a consumable, so it must not end up among the owned products.
  EXPECT_THAT(ShopData::Shared().OwnedProductId, IsEmpty());
}

// A payment that cannot be recorded is not taken: nothing is granted, nor delivered at a later start, and the player
// hears why at each such purchase, though told already that saving fails.
TEST_F(PurchaseTest, APaymentThatCannotBeRecordedIsNotTakenAndThePlayerIsToldWhy) {
  const auto disk = std::make_shared<test::FailingFiles>(data.Path());
  files = disk;
  Reopen();
  platform::Platform::Current().FlushWrites();
  // Looks through the texts in the scene for a visible one with the toast's wording.
  const auto isTold = [] {
    return std::ranges::any_of(Scene::Canvas().GetAllInChildren<Text>(), [](const Text* text) {
      return text->GetNode().IsActive() && text->GetText() == ui::SavingFailsToast::kText;
    });
  };
  std::vector<std::string> failed;
  Listen<ListenType::PurchaseIAPFailed>(&listener, [&](const std::string& id) { failed.push_back(id); });
  disk->full = true;
  // The second round shows that the message returns with a new purchase. The five seconds at the
  // end of each round let the toast go away, so that the next one cannot be mistaken for it.
  for (int purchase = 0; purchase < 2; ++purchase) {
    SCOPED_TRACE(purchase);
    Buy(kGoldPack);
    EXPECT_THAT(std::exchange(failed, {}), ElementsAre(kGoldPack));
    EXPECT_TRUE(isTold());
    RunFor(5);
    EXPECT_FALSE(isTold());
  }
  disk->Heal();
  Reopen();
  // With the disk healed, a start would deliver any payment that had been recorded, so 0 shows
  // that none was.
  EXPECT_EQ(Amount(ItemType::Gold), 0);
}

TEST_F(PurchaseTest, AnAdvertPackOnTheProductListIsSkipped) {
  // The answer must be set before OpenStore. The pack of type 3 is logged and left out, while the
  // gold pack after it on the same list is still sold.
  Local().remoteAnswer["product_ids"] =
      fmt::format(R"({{"iaps":[{{"productId":"free.pack","packageType":3}},{{"productId":"{}"}}]}})", kGoldPack);
  OpenStore();
  EXPECT_TRUE(Logged("'free.pack' is not of a type"));
  ShowShop();
  EXPECT_THAT(TextsIn("Tickets"), ElementsAre("Tickets", "Gold tickets", "x5", "$1.99"));
}

TEST_F(PurchaseTest, ALineOfARemoteCatalogueThatWouldTakeFromThePlayerIsNotGranted) {
  // Each package mixes a good line with one of -7 coins. The bad line alone is dropped: the first
  // package still gives 5 gold, the second 2 screwdrivers, and the coins stay as they were.
  Local().remoteAnswer["shop_config"] = fmt::format(
      R"({{"itemsPackages":{{"packages":[{{"productId":"{}","active":true,"items":[{{"Type":"Gold","Amount":5}},)"
      R"({{"Type":"Coin","Amount":-7}}]}}]}},"removeAds1HPackage":{{"items":[{{"Type":"Coin","Amount":-7}},)"
      R"({{"Type":"Screwdriver","Amount":2}}]}}}})",
      kGoldPack);
  OpenStore();
  const int coins = Amount(ItemType::Coin);
  const int screwdrivers = Amount(ItemType::Screwdriver);

  Buy(kGoldPack);
  // A single cell, because the dropped line is not celebrated either.
  EXPECT_EQ(Scene::Canvas().Find("BuyOfferSuccessPopup/Rewards")->ChildCount(), 1);
  Buy(ShopManager::Instance()->RemoveAds1HProductId());
  EXPECT_EQ(Amount(ItemType::Gold), 5);
  EXPECT_EQ(Amount(ItemType::Screwdriver), screwdrivers + 2);
  EXPECT_EQ(Amount(ItemType::Coin), coins);
  EXPECT_TRUE(Logged("would take 7 Coin away"));
}

// What the products of the catalogue and of the features give, as the records hold it.
std::string Holdings() {
  const UserData& player = UserData::Shared();
  const auto amount = [](ItemType type) { return UserDataManager::Instance()->GetAmountItem(type); };
  return fmt::format("gold {}, coins {}, no ads {}, VIP passes {}, season pass {}, paid spins {}, treasure {}, fest {}",
                     amount(ItemType::Gold), amount(ItemType::Coin), amount(ItemType::RemoveAds),
                     ShopData::Shared().VipPassDataList.data.size(), player.MasterPassData.IsActivateMaster,
                     LuckyDrawData::Shared().GetTickets(SpinType::IAP), SeasonalTreasureData::Shared().packBoughtIndex,
                     NutFestData::Shared().currentProgress);
}

// The data folder as a kill would leave it now: every commit so far is on the disk, and nothing after.
class Snapshot {
 public:
  explicit Snapshot(const std::string& folder) : folder_(folder) {
    // Queued writes have to reach the disk first, or the copy would lack commits already made.
    platform::Platform::Current().FlushWrites();
    std::filesystem::copy(folder_, copy_.Path(), std::filesystem::copy_options::recursive);
  }

  void PutBack() const {
    // The folder is emptied before the copy returns, so that files written after the snapshot do
    // not survive. The game must be closed by then.
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) std::filesystem::remove_all(entry);
    std::filesystem::copy(copy_.Path(), folder_, std::filesystem::copy_options::recursive);
  }

 private:
  std::string folder_;
  test::TempFolder copy_;
};

// Each product that the catalogue or a feature grants, killed once its payment is recorded and once the frame that
// delivers it is over: each next start has its goods exactly once.
TEST_F(PurchaseTest, EveryProductIsGrantedOnceWhereverTheGameDiesAfterItsPayment) {
  WriteSave(DataType::UserData, R"({"CurrentLevel":40})");
  const char* const products[] = {
      kGoldPack,
      "tarnwick.nonconsumable.removeads.special",
      "tarnwick.consumable.bundle.starter",
      "tarnwick.consumable.non.vippass.7days",
      "tarnwick.consumable.masterpass.season",
      "tarnwick.consumable.piggybank.full",
      "tarnwick.consumable.luckydraw.spin",
      "tarnwick.consumable.treasure.pack1",
      "tarnwick.consumable.removeads.hour",
  };
  for (const char* productId : products) {
    SCOPED_TRACE(productId);
    OpenStore();
    // Taken anew for each product, because the holdings of the earlier ones stay in the save.
    const std::string before = Holdings();
    bool delivered = false;
    Listen<ListenType::PurchaseIAPSuccess>(&listener, [&] { delivered = true; });
    platform::Platform::Current().Faults().Set(platform::Service::Store, ServiceMode::Buy);
    // Starts the purchase directly and not through Buy, because the test has to stop between the
    // payment and the delivery.
    IAPManager::Instance()->OnPurchaseClicked({productId, "test", "Test"});
    ASSERT_TRUE(RunUntil([] { return Local().store.Sheet().has_value(); }));
    ASSERT_TRUE(RunUntil([] { return !Local().store.Sheet(); }));
    // The sheet has closed, so the payment is recorded, but the goods are not yet announced as
    // delivered.
    const Snapshot paid(data.Path());
    ASSERT_TRUE(RunUntil([&] { return delivered; }));
    const Snapshot delivering(data.Path());
    RunFor(1);
    const std::string after = Holdings();
    // Guards the checks below, which would prove nothing if the product had changed no holding.
    EXPECT_NE(after, before);

    for (const Snapshot* killed : {&paid, &delivering}) {
      // The callback runs once the game has closed, so the old folder replaces whatever the
      // closing saved, just as if the game had died at the snapshot.
      Close([killed] { killed->PutBack(); });
      OpenStore();
      RunFor(1);
      EXPECT_EQ(Holdings(), after) << (killed == &paid ? "killed once paid" : "killed once delivered");
      // A second start from the recovered state shows that the delivery was finished and is not
      // made again.
      Reopen();
      EXPECT_EQ(Holdings(), after);
    }
    // Leaves the last recovered state on the disk for the next product to start from.
    Close();
  }
}

TEST(ProductName, FitsAnEventName) {
  const std::string longTitle(26, 'x');
  // A short title is used in lower case, with spaces and dots as underscores. The 26 letters of
  // longTitle are too many, so the end of the id serves: gold and pack1 give gold_pack1. If those
  // two parts are too long together, the last one stands alone, and an id without dots is used
  // whole.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"a.b.c", "Gold Pack v1.5", "gold_pack_v1_5"},
      {"a.b.c.gold.pack1", longTitle, "gold_pack1"},
      {"a.b.c.a_very_long_kind_of_thing.pack1", "", "pack1"},
      {"plain", "", "plain"},
  };
  for (const auto& [id, title, name] : cases) {
    EXPECT_EQ(IAPHandle::GetProductName({.id = id, .localizedTitle = title}), name);
  }
}

}  // namespace
}  // namespace qf::store
