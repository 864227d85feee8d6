/*
 * Checks which offer popups appear, in what order and when, and what buying or closing them does.
 * Launch writes a save and a schedule and then opens the store, which starts the chain of popups;
 * CloseAll plays the player, closing the foremost popup and letting the next one come, and returns
 * their names. Later tests cover holiday and sale cards, the bars of counters, callbacks and the
 * ad-free hour. Much of it depends on the simulated clock and on the time stamps kept in the save.
 */
#include "foundation/bus/event_bus.h"
#include "foundation/clock/world_time_api.h"
#include "foundation/records/game_config.h"
#include "foundation/records/player_profile_data.h"
#include "foundation/records/user_data.h"
#include "foundation/scope/container.h"
#include "gameplay/control/game_manager.h"
#include "store/ads/ads_manager.h"
#include "store/holiday/holiday_offer_manager.h"
#include "store/offers/offer_links.h"
#include "store/offers/offer_popup_data.h"
#include "store/offers/offer_popup_manager.h"
#include "store/sale/sale_offers_manager.h"
#include "store/store_test.h"

namespace qf::store {

// Declared here and not in the unnamed namespace below, where they would be different types from
// the ones that ShowPopup has to open.
class OfferBundlePacksPopup;
class OfferRemoveAdsPopup;
class ShopGoldOfferPopup;

namespace {

using enum OfferPopupType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Names = std::vector<std::string>;

// Compared with ClassName() and, in some tests, passed to Show as the name of the popup to open.
constexpr char kGold[] = "ShopGoldOfferPopup";
constexpr char kSilver[] = "ShopSilverOfferPopup";
constexpr char kBundles[] = "OfferBundlePacksPopup";
constexpr char kVip[] = "VipPassOfferPopup";
constexpr char kHour[] = "OfferRemoveAds1HPopup";

class OffersTest : public test::StoreTest {
 protected:
  // The save and the schedule must be in place before OpenStore, as the chain is chosen during the
  // start. moreFields is pasted in right after the level, so it has to begin with a comma: with
  // level 3 and an empty list of stamps the save reads
  // {"CurrentLevel":3,"OfferPopupData":{"Items":[]}}.
  void Launch(OfferPopupConfig schedule = {}, int level = 3, const std::string& moreFields = "") {
    WriteSave(DataType::UserData, fmt::format(R"({{"CurrentLevel":{}{}}})", level, moreFields));
    GameConfig::Shared().offerPopupConfig = std::move(schedule);
    OpenStore();
  }

  // Keeps the order of the manager's list, whose last element CloseAll treats as the foremost.
  // Hidden popups stay in that list and are filtered out here.
  static std::vector<ui::BaseUIElement*> OpenPopups() {
    std::vector<ui::BaseUIElement*> open = ui::BaseUIManager::Instance()->Elements();
    std::erase_if(open, [](auto* element) { return element->GetUIType() != ui::UIType::Popup || element->IsHide(); });
    return open;
  }

  // Closes the foremost popup until none is left, and names them in that order.
  Names CloseAll() {
    Names seen;
    // Half a second passes before the first look and after each Hide, which gives the next popup
    // of a chain time to appear. The loop ends at the first look that finds none.
    for (RunFor(0.5); !OpenPopups().empty(); RunFor(0.5)) {
      seen.push_back(OpenPopups().back()->ClassName());
      OpenPopups().back()->Hide();
    }
    return seen;
  }

  Names ComeHome() {
    Broadcast<ListenType::BackToHomeShowPopup>();
    return CloseAll();
  }

  // The stamp is set when an offer is chosen, which can be before its popup is on screen.
  static bool IsStamped(OfferPopupType type) { return !OfferPopupManager::GetDataItem(type).LastShowDateTime.empty(); }
};

// One case of the start chain. The schedule holds the count, the priority offers and the list of
// offers; stamps is the saved JSON array that says when offers were last shown.
struct Chain {
  const char* name;
  OfferPopupConfig schedule;
  Names shown;
  std::string stamps = "[]";
};

// Lets GoogleTest print the name of a failing case in place of its raw bytes.
void PrintTo(const Chain& chain, std::ostream* out) { *out << chain.name; }

class StartChainTest : public OffersTest, public ::testing::WithParamInterface<Chain> {};

TEST_P(StartChainTest, Shows) {
  Launch(GetParam().schedule, 3, R"(,"OfferPopupData":{"Items":)" + GetParam().stamps + "}");
  EXPECT_EQ(CloseAll(), GetParam().shown);
}

// The save stores the offer type as a number, here 2 for ShopGoldOffer.
constexpr char kGoldTenMinutesAgo[] = R"([{"Type":2,"LastShowDateTime":"2025-03-10T11:50:00+00:00"}])";

// An offer lists its type, order, lowest level and rest. With count 2 and orders 5, 9 and 3,
// silver and gold show and bundles are left out. An offer never shown beats a stamped one even at
// a higher order. Gold shown ten minutes ago has served a rest of 5 but not the default one,
// unless it has priority. An unreadable stamp counts as never shown, and a count of 0 still shows
// one. An offer not on sale is passed over, while an unknown type ends the chain.
INSTANTIATE_TEST_SUITE_P(
    Offers, StartChainTest,
    ::testing::Values(
        Chain{"ByOrderUpToTheCount",
              {2, {}, {{ShopGoldOffer, 5}, {ShopBundleOffer, 9}, {ShopSilverOffer, 3}}},
              {kSilver, kGold}},
        Chain{"OldestFirst",
              {2, {}, {{ShopGoldOffer, 0, 2, 5}, {ShopSilverOffer, 1}}},
              {kSilver, kGold},
              kGoldTenMinutesAgo},
        Chain{"NotBeforeItsRestOrLevel", {2, {}, {{ShopGoldOffer}, {ShopSilverOffer, 0, 4}}}, {}, kGoldTenMinutesAgo},
        Chain{"PriorityLeadsAndNeedsNoRest",
              {2, {ShopGoldOffer}, {{ShopSilverOffer}, {ShopGoldOffer, 7}}},
              {kGold, kSilver},
              kGoldTenMinutesAgo},
        Chain{"BadStampIsNever", {2, {}, {{ShopGoldOffer}}}, {kGold}, R"([{"Type":2,"LastShowDateTime":"soon"}])"},
        Chain{"NoCountStillTriesOne", {0, {}, {{ShopGoldOffer}, {ShopSilverOffer}}}, {kGold}},
        Chain{"OnePopupTwice", {3, {}, {{VipPass30Day}, {VipPass7Day}, {ShopGoldOffer}}}, {kVip, kVip, kGold}},
        Chain{"SkipsWhatIsNotOnSale", {2, {}, {{HalloweenOffer}, {PiggyBank}, {Noel}}}, {"HolidayOfferPopup"}},
        Chain{"EndsAtAnUnknownType", {2, {}, {{static_cast<OfferPopupType>(99)}, {ShopGoldOffer}}}, {}}));

TEST_F(OffersTest, TheFirstLevelHasNoChain) {
  // The offer itself allows level 1, so it is the player's level that keeps the whole chain away.
  Launch({2, {}, {{ShopGoldOffer, 0, 1}}}, 1);
  EXPECT_FALSE(IsStamped(ShopGoldOffer));
}

TEST_F(OffersTest, TheChainIsStampedAtOnceAndWaitsForAPurchaseToBeCelebrated) {
  Launch({2, {}, {{FlashDeal}, {ShopSilverOffer}, {ShopGoldOffer}}});
  // Silver is stamped while the flash deal is still in front of it, and gold, third under a count
  // of 2, is not. The stamp is already in the save file too.
  EXPECT_TRUE(IsStamped(ShopSilverOffer));
  EXPECT_FALSE(IsStamped(ShopGoldOffer));
  EXPECT_THAT(ReadSave(DataType::UserData),
              ::testing::HasSubstr(OfferPopupManager::GetDataItem(FlashDeal).LastShowDateTime));

  Buy(SaleOffersManager::Instance()->CurrentSalePackage()->productId);
  RunFor(1);
  // The purchase puts its success popup ahead of the rest of the chain, so silver comes after it
  // is closed.
  EXPECT_THAT(CloseAll(), ElementsAre("BuyOfferSuccessPopup", kSilver));
}

TEST_F(OffersTest, ComingHomeShowsOneOfferAtATimeAndARaceResultInstead) {
  struct Races final : RaceResults {
    bool IsEndRaceEvent() const override { return ended; }
    void ShowRaceResult() override { ++shown; }
    bool ended = true;
    int shown = 0;
  } races;
  Launch({.Between2BackToHomePopupTimeInMinutes = 10,
          .RaceEventWinPopupPriority = true,
          .BackToHomePopups = {{ShopBundleOffer, 0, 2, 1}, {ShopGoldOffer, 0, 2, 1}}});
  // The container refers to the local object, so changing races.ended below takes effect at once.
  Container::Get().RegisterInstance<RaceResults>(races);

  EXPECT_THAT(ComeHome(), IsEmpty());
  RunFor(1);
  EXPECT_EQ(races.shown, 1);

  races.ended = false;
  // The race result did not start the ten-minute gap, so an offer may come right away.
  EXPECT_THAT(ComeHome(), ElementsAre(kBundles));
  SkipTime(9 * 60);
  // After nine minutes the gap of ten is still running; one more minute ends it. Gold then goes
  // ahead of bundles, which have been shown already.
  EXPECT_THAT(ComeHome(), IsEmpty());
  SkipTime(60);
  EXPECT_THAT(ComeHome(), ElementsAre(kGold));
}

TEST_F(OffersTest, NoOfferFollowsAQuickPlayerIntoTheLevel) {
  Launch({.BackToHomePopups = {{ShopBundleOffer}}}, 3);
  gameplay::GameManager::Instance()->PlayGame(GameModeType::Default);
  EXPECT_THAT(ComeHome(), IsEmpty());
  RunFor(2);
  // An offer held back by the level is not stamped either, so it keeps its turn.
  EXPECT_FALSE(IsStamped(ShopBundleOffer));
}

TEST_F(OffersTest, AHolidayPurchaseGrantsTheNextStepThatThePlayerLacks) {
  Launch();
  // Looked up before the purchase, because the last step bought ends the event; the second Buy
  // still needs the product id.
  const HolidayOfferPackage& noel = *HolidayOfferManager::FindActivePackage(HolidayOfferType::Noel);
  const HolidayAvatarReward last = noel.avatarRewards.at(1);
  // The player already has the first step's avatar, so the purchase must move on to the second
  // step and grant its avatar and frame. The popup shows these two besides the package's items,
  // hence the + 2.
  UserDataManager::Instance()->Claim(ItemType::Avatar, noel.avatarRewards[0].avatar, {});
  std::vector<int> granted;
  Listen<ListenType::ClaimAvatar>(&listener, [&](int id) { granted.push_back(id); });
  Listen<ListenType::ClaimFrame>(&listener, [&](int id) { granted.push_back(id); });

  Buy(noel.productId);
  EXPECT_THAT(granted, ElementsAre(last.avatar, last.frame));
  EXPECT_EQ(Scene::Canvas().Find("BuyOfferSuccessPopup/Rewards")->ChildCount(), noel.items.size() + 2);
  EXPECT_FALSE(HolidayOfferManager::IsEventActive(HolidayOfferType::Noel));

  // No step is left to grant, so a repeated purchase adds no third entry.
  Buy(noel.productId);
  EXPECT_EQ(granted.size(), 2u);
}

TEST_F(OffersTest, TheCardSellsThePackageThatTheButtonIsShownFor) {
  std::vector<HolidayOfferPackage>& packages = ShopConfig::Shared().holidayOfferConfig.packages;
  const auto noel = std::ranges::find(packages, HolidayOfferType::Noel, &HolidayOfferPackage::holidayOfferType);
  // Copied before the insert below, which invalidates the iterator.
  const std::string onSale = noel->productId;
  HolidayOfferPackage given = *noel;
  given.productId = onSale + ".given";
  given.avatarRewards = {{.avatar = 2, .frame = 2}};
  // Placed ahead of the real package, so a search that took the first active Noel package would
  // find this one. Its single reward is an avatar that the player gets below, which leaves it
  // nothing to give.
  packages.insert(noel, given);
  Launch();

  PlayerProfileData::Shared().avatarsUnlocked.push_back(2);
  EXPECT_TRUE(HolidayOfferManager::IsEventActive(HolidayOfferType::Noel));
  EXPECT_EQ(HolidayOfferManager::FindActivePackage(HolidayOfferType::Noel)->productId, onSale);
}

TEST_F(OffersTest, EveryCardOpensAndAKindWithoutOneCloses) {
  for (auto& package : ShopConfig::Shared().holidayOfferConfig.packages) package.active = true;
  std::vector<SaleOfferPackage>& sales = ShopConfig::Shared().saleOffersConfig.packages;
  for (auto& package : sales) package.active = true;
  // The list now also holds a duplicate and a package of type None. Neither may change the result:
  // one card for a kind that has one, none for the others.
  sales.push_back(sales.front());
  sales.push_back(sales.front());
  sales.back().saleOfferType = SaleOfferType::None;
  Launch();

  for (int kind = 0; kind <= 4; ++kind) {
    // Kinds 1 to 3 have a card. For 0 and 4 the popup must close by itself before CloseAll takes
    // its first look.
    const std::size_t hasCard = kind >= 1 && kind <= 3;
    HolidayOfferManager::ShowOfferPopup(static_cast<HolidayOfferType>(kind));
    EXPECT_EQ(CloseAll().size(), hasCard) << kind;
    ui::ShowPopup<SaleOfferPopup>(SaleOfferPopupData{static_cast<SaleOfferType>(kind)});
    EXPECT_EQ(CloseAll().size(), hasCard) << kind;
  }
}

// How much of a bar of counters shows.
float ShelfAlpha(const Node& shelf) {
  const auto* group = shelf.Get<CanvasGroup>();
  return group ? group->Alpha() : 1.0f;
}

TEST_F(OffersTest, AnOfferWithItsOwnCountersIsTheOnlyBarOfCountersOnShow) {
  Launch();
  const Node& homeBar = *Scene::Canvas().Find("HomeScrollScreen/HudTop");
  for (const char* name : {kGold, kSilver, kBundles, "OfferRemoveAdsPopup"}) {
    ui::BaseUIElement& offer = *ui::BaseUIManager::Instance()->Show(ui::UIType::Popup, name, {}, false);
    RunFor(0.5);
    EXPECT_EQ(ShelfAlpha(homeBar), 0) << name;
    EXPECT_EQ(ShelfAlpha(*offer.Child("HudTop")), 1) << name;
    offer.Hide();
    RunFor(1);
    EXPECT_EQ(ShelfAlpha(homeBar), 1) << name;
  }

  // One offer over another: only the upper one's counters show, and the lower one's come back with it.
  ui::BaseUIElement& lower = *ui::BaseUIManager::Instance()->Show(ui::UIType::Popup, kBundles, {}, false);
  ui::BaseUIElement& upper = *ui::BaseUIManager::Instance()->Show(ui::UIType::Popup, kGold, {}, false);
  RunFor(0.5);
  EXPECT_EQ(ShelfAlpha(*lower.Child("HudTop")), 0);
  EXPECT_EQ(ShelfAlpha(*upper.Child("HudTop")), 1);
  upper.Hide();
  RunFor(1);
  EXPECT_EQ(ShelfAlpha(*lower.Child("HudTop")), 1);
  // The home bar stays hidden as long as the lower offer is open.
  EXPECT_EQ(ShelfAlpha(homeBar), 0);
}

TEST_F(OffersTest, TheShopsBarStepsAsideForAnOffer) {
  Launch();
  ShowShop();
  const Node& shopBar = *Scene::Canvas().Find("ShopScrollScreen/HudTop");
  // Checked before the offer opens, so that the 0 below is known to be the offer's doing.
  EXPECT_EQ(ShelfAlpha(shopBar), 1);
  ui::ShowPopup<ShopGoldOfferPopup>();
  RunFor(0.5);
  EXPECT_EQ(ShelfAlpha(shopBar), 0);
}

TEST_F(OffersTest, TheSuccessPopupCanBeClosedWhileItsCellsFadeIn) {
  Launch();
  const RewardLine line{Sprite("items/gold"), "x1"};
  ui::BasePopup& popup = *ui::ShowPopup<BuyOfferSuccessPopup>(BuyOfferSuccessPopupData{{line, line, line}});
  // Hides the popup while its cells are still fading in; the effects must not be left running
  // behind it.
  RunFor(0.3);
  popup.Hide();
  RunFor(1);
  EXPECT_FALSE(popup.Child("Effects")->IsActiveSelf());

  ui::ShowPopup<BuyOfferSuccessPopup>(BuyOfferSuccessPopupData{{line}, BuyOfferType::PiggyBank});
  RunFor(1);
  // The same popup object is shown again, so the three cells of the first showing must have been
  // cleared for the one of this call.
  EXPECT_EQ(popup.Child("Rewards")->ChildCount(), 1u);
  EXPECT_TRUE(popup.Child("PiggyBankIcon")->IsActive());
}

TEST_F(OffersTest, OnlyTheCurrencyOfferPausesAndEachCallbackRunsOnce) {
  Launch();
  Names heard;
  Listen<ListenType::OnGameTarnwickPaused>(&listener,
                                           [&](bool paused) { heard.emplace_back(paused ? "pause" : "resume"); });
  // Builds a callback that writes its word down. heard is captured by reference and must outlive
  // the popups.
  const auto note = [&heard](const char* word) { return [&heard, word] { heard.emplace_back(word); }; };

  ui::ShowPopup<ShopGoldOfferPopup>(ShowOfferPopupData{note("gold")});
  CloseAll();
  ui::ShowPopup<OfferBundlePacksPopup>(ShowOfferPopupData{note("bundles")});
  CloseAll();
  // Opened without data, so the callback of the previous showing must not run again: "bundles" is
  // heard once.
  ui::ShowPopup<OfferBundlePacksPopup>();
  CloseAll();
  ui::ShowPopup<OfferRemoveAdsPopup>(OfferRemoveAdsPopupData{"test", note("only its button cancels")});
  CloseAll();
  EXPECT_THAT(heard, ElementsAre("pause", "resume", "gold", "bundles"));
}

class AdFreeHourTest : public OffersTest {
 protected:
  // How many starts of play it takes for the offer to come; 0 when ten do not bring it.
  int StartsUntilOffer() {
    // The popup is looked for right after the event, with no frame in between. The result is -1 if
    // something other than the ad-free hour offer alone came up.
    for (int starts = 1; starts <= 10; ++starts) {
      Broadcast<ListenType::StartGame>();
      if (!OpenPopups().empty()) return CloseAll() == Names{kHour} ? starts : -1;
    }
    return 0;
  }

  static double HoursToNextPrompt() {
    return (UserDataManager::Instance()->NextRemoveAds1HPrompt() - WorldTimeAPI::GetCurrentTime()).TotalHours();
  }
};

TEST_F(AdFreeHourTest, IsOfferedByLevelStartsAndHours) {
  Launch({}, 17);
  EXPECT_EQ(StartsUntilOffer(), 0);
  UserData::Shared().CurrentLevel = 18;
  // Level 18 brings the offer at the first start, and ten further starts do not repeat it. Once
  // five hours have passed it takes five starts, so those made during the wait were not counted.
  // After the reset it takes five starts again, this time with no hours skipped.
  EXPECT_EQ(StartsUntilOffer(), 1);
  EXPECT_EQ(StartsUntilOffer(), 0);
  SkipTime(5 * 3600 + 1);
  EXPECT_EQ(StartsUntilOffer(), 5);
  Broadcast<ListenType::ResetCountToShowRemoveAds1Hour>();
  EXPECT_EQ(StartsUntilOffer(), 5);
}

TEST_F(AdFreeHourTest, EndsAtTheFirstStartOfPlayAfterItsTime) {
  Launch();
  Buy(kGoldPack);
  EXPECT_FALSE(AdsManager::Instance()->IsAllowedToSkipAds());
  const int coins = Amount(ItemType::Coin);
  Buy(ShopManager::Instance()->RemoveAds1HProductId());
  EXPECT_GT(Amount(ItemType::Coin), coins);
  // Six hours are the hour bought plus the five of the usual wait.
  EXPECT_NEAR(HoursToNextPrompt(), 6, 0.01);

  // The skips add up: 59 minutes, then 90. Even past the hour the permission holds until the next
  // StartGame ends it.
  for (const auto& [minutes, isRunning] : {std::pair{59, true}, std::pair{31, false}}) {
    SkipTime(minutes * 60);
    EXPECT_TRUE(AdsManager::Instance()->IsAllowedToSkipAds());
    Broadcast<ListenType::StartGame>();
    EXPECT_EQ(AdsManager::Instance()->IsAllowedToSkipAds(), isRunning);
  }
  // Without a new wait, 4.5 of the 6 hours would be left. The value of 5 shows that the wait began
  // afresh when the hour was ended.
  EXPECT_NEAR(HoursToNextPrompt(), 5, 0.01);
}

TEST_F(AdFreeHourTest, HoldsTheClockOfAStepThatIsBuiltBehindIt) {
  Launch({}, 2);
  // Opened before the level is built, so the level has to notice a popup that was there first.
  // After four seconds its clock must still stand at almost nothing.
  ui::BaseUIManager::Instance()->Show(ui::UIType::Popup, kHour, {}, false);
  gameplay::GameManager& manager = *gameplay::GameManager::Instance();
  manager.PlayGame(GameModeType::Default);
  RunFor(4);
  EXPECT_FALSE(manager.IsCountTime());
  EXPECT_LT(manager.GetCompleteTime(), 0.1f);
}

}  // namespace
}  // namespace qf::store
