#include <filesystem>
#include <regex>

#include "engine/assets/assets.h"
#include "foundation/bus/event_bus.h"
#include "store_test.h"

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
  for (const std::string& path : Assets::Get().List("Config", ".json")) {
    const std::string text = Assets::Get().Read(path + ".json").value();
    for (std::sregex_iterator match(text.begin(), text.end(), productId); match != std::sregex_iterator(); ++match) {
      EXPECT_TRUE(IAPManager::IsProductIDValid(match->str(1))) << match->str(1) << " in " << path;
      EXPECT_TRUE(IAPManager::Instance()->GetPrice(match->str(1))) << match->str(1) << " in " << path;
      ++named;
    }
  }
  EXPECT_GT(named, 0);
}

TEST_F(PurchaseTest, ANonConsumableIsAnnouncedThenGrantedThenCelebrated) {
  OpenStore();
  std::vector<std::string> heard;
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
  const std::tuple<const char*, ServiceMode, const char*> cases[] = {
      {kGoldPack, ServiceMode::Cancel, "purchase_cancel"},
      {kGoldPack, ServiceMode::Fail, "purchase_fail"},
      {"not.in.the.store", ServiceMode::Buy, "purchase_fail"},
  };
  std::vector<std::string> failed;
  Listen<ListenType::PurchaseIAPFailed>(&listener, [&](const std::string& id) { failed.push_back(id); });
  for (const auto& [productId, answer, event] : cases) {
    const auto reports = [name = event] {
      return std::ranges::count_if(Local().analytics.Sent(), [name](const auto& sent) { return sent.name == name; });
    };
    const auto before = reports();
    Buy(productId, answer);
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
  WriteSave(DataType::UserData, "{}");
  WriteSave(DataType::UserShop, "{}");
  OpenStore();
  ShowShop();
  EXPECT_TRUE(UserDataManager::Instance()->IsRemoveAds());
  EXPECT_THAT(TextsIn("RemoveAds"), Contains("Owned"));

  Buy(kSpecial);  // refused: it is owned
  IAPManager::Instance()->RestorePurchases();
  RunFor(0.5);
  EXPECT_EQ(Amount(ItemType::Gold), 0);
}

// The store hands the finished purchase back at every start; only a player who has lost it gets it again, once.
TEST_F(PurchaseTest, ARestoredRemovalOfAdvertsIsGrantedOnlyToAPlayerWhoLostIt) {
  const auto grants = [] {
    return std::ranges::count_if(Local().analytics.Sent(), [](const platform::SentEvent& sent) {
      const platform::TypedParameter removeAds{"name", std::string("RemoveAds")};
      return sent.name == "resource_source" && std::ranges::count(sent.parameters, removeAds) > 0;
    });
  };
  OpenStore();
  Buy(kNoAds);
  ASSERT_EQ(Amount(ItemType::RemoveAds), 1);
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
  Reopen();
  EXPECT_EQ(Amount(ItemType::RemoveAds), 1);
  EXPECT_EQ(grants(), 0);
}

TEST_F(PurchaseTest, GoodsThatCouldNotBeSavedAreDeliveredAgainOnce) {
  OpenStore();
  const auto save = std::filesystem::path(data.Path()) / "userdata.dat";
  const auto aside = std::filesystem::path(data.Path()) / "aside";
  platform::Platform::Current().FlushWrites();
  std::filesystem::rename(save, aside);
  std::filesystem::create_directories(save / "in the way");
  Buy(kGoldPack);
  Close();
  std::filesystem::remove_all(save);
  std::filesystem::rename(aside, save);

  OpenStore();
  EXPECT_EQ(Amount(ItemType::Gold), 5);
  Reopen();
  EXPECT_EQ(Amount(ItemType::Gold), 5);
  EXPECT_THAT(ShopData::Shared().OwnedProductId, IsEmpty());
}

TEST_F(PurchaseTest, AnAdvertPackOnTheProductListIsSkipped) {
  Local().remoteAnswer["product_ids"] =
      fmt::format(R"({{"iaps":[{{"productId":"free.pack","packageType":3}},{{"productId":"{}"}}]}})", kGoldPack);
  OpenStore();
  EXPECT_TRUE(Logged("'free.pack' is not of a type"));
  ShowShop();
  EXPECT_THAT(TextsIn("Tickets"), ElementsAre("Tickets", "Gold tickets", "x5", "$1.99"));
}

TEST_F(PurchaseTest, ALineOfARemoteCatalogueThatWouldTakeFromThePlayerIsNotGranted) {
  Local().remoteAnswer["shop_config"] = fmt::format(
      R"({{"itemsPackages":{{"packages":[{{"productId":"{}","active":true,"items":[{{"Type":"Gold","Amount":5}},)"
      R"({{"Type":"Coin","Amount":-7}}]}}]}},"removeAds1HPackage":{{"items":[{{"Type":"Coin","Amount":-7}},)"
      R"({{"Type":"Screwdriver","Amount":2}}]}}}})",
      kGoldPack);
  OpenStore();
  const int coins = Amount(ItemType::Coin);
  const int screwdrivers = Amount(ItemType::Screwdriver);

  Buy(kGoldPack);
  EXPECT_EQ(Scene::Canvas().Find("BuyOfferSuccessPopup/Rewards")->ChildCount(), 1);
  Buy(ShopManager::Instance()->RemoveAds1HProductId());
  EXPECT_EQ(Amount(ItemType::Gold), 5);
  EXPECT_EQ(Amount(ItemType::Screwdriver), screwdrivers + 2);
  EXPECT_EQ(Amount(ItemType::Coin), coins);
  EXPECT_TRUE(Logged("would take 7 Coin away"));
}

TEST(ProductName, FitsAnEventName) {
  const std::string longTitle(26, 'x');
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
