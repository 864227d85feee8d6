/*
 * Follows VIP passes and the piggy bank over days and levels of virtual time. The pass tests buy
 * through the store, skip days, and compare the claimable days, countdowns and bonus with what the
 * pass should still give. A skip runs no frame, so a short RunFor, a Reopen or the next purchase
 * is what makes the game catch up. The piggy bank is set up by a remote answer before the store
 * opens and filled by broadcast wins.
 */
#include "foundation/bus/event_bus.h"
#include "foundation/records/user_data.h"
#include "foundation/scope/container.h"
#include "store/piggy/piggy_bank_manager.h"
#include "store/vip/vip_pass_manager.h"
#include "store_test.h"

namespace qf::store {
namespace {

using ::testing::IsSupersetOf;

constexpr double kDay = 24 * 3600;
constexpr char kThreeDays[] = "tarnwick.consumable.non.vippass.3days";
constexpr char kSevenDays[] = "tarnwick.consumable.non.vippass.7days";

class VipPassTest : public test::StoreTest {
 protected:
  static VipPassManager& Vip() { return *VipPassManager::Instance(); }
  static float BonusTime() { return Resolve<gameplay::PlayTimeBonus>().MoreTimeToPlayInPercent(); }
};

TEST_F(VipPassTest, MissedDaysAddUpButNotBeyondTheEnd) {
  OpenStore();
  Buy(kSevenDays);
  EXPECT_EQ(Vip().CheckCanClaimRewardDay(), 1);
  Vip().ClaimRewardItems({Vip().DailyItemsReward(), kSevenDays});
  SkipTime(0.9 * kDay);
  RunFor(0.1);
  EXPECT_EQ(Vip().CheckCanClaimRewardDay(), 0);
  SkipTime(2.2 * kDay);
  Reopen();
  EXPECT_EQ(Vip().CheckCanClaimRewardDay(), 3);
  SkipTime(30 * kDay);
  RunFor(0.1);
  EXPECT_EQ(Vip().CheckCanClaimRewardDay(), 6);
}

TEST_F(VipPassTest, ASecondPassWaitsForTheFirstToEnd) {
  OpenStore();
  Buy(kSevenDays);
  Buy(kThreeDays);
  ShowShop();
  // Seven days less a moment read as 06d23h. The pass that waits shows as purchased, and the bonus
  // is the running pass's 20, without the other's 10.
  EXPECT_THAT(TextsIn("VipPasses"), IsSupersetOf({"Claim 1 day", "06d23h", "Purchased"}));
  EXPECT_EQ(BonusTime(), 20);
  EXPECT_TRUE(UserDataManager::Instance()->IsRemoveAdsOrVipPass());

  // The second pass starts where the first ends, on day 7. At 7.5 days it has 2.5 days left, less
  // some seconds: 02d11h.
  SkipTime(7.5 * kDay);
  RunFor(1.1);
  EXPECT_THAT(TextsIn("VipPasses"), IsSupersetOf({"$4.99", "Claim 1 day", "02d11h"}));
  EXPECT_EQ(BonusTime(), 10);
}

TEST_F(VipPassTest, APassBoughtAfterAnUnnoticedEndRunsItsFullLength) {
  OpenStore();
  Buy(kThreeDays);
  // No frame runs here, so the game has not yet seen the first pass end on day 3. Queued behind
  // that end, the new pass would have been over on day 10.
  SkipTime(20 * kDay);
  Buy(kSevenDays);
  EXPECT_EQ(Vip().VipTimeCount(), "06d23h");
}

TEST_F(VipPassTest, TheOfferOpensOnlyForAListedPassAndAPlayerWithoutOne) {
  Local().remoteAnswer["shop_config"] = R"({"vipPassPackages":{"packages":[{
      "productId":"tarnwick.consumable.non.vippass.3days","active":true,"dayVip":7,"items":[{"Type":"Gold","Amount":100}],
      "dailyReward":[{"Type":"Gold","Amount":5},{"Type":"Silver","Amount":3}]}]}})";
  OpenStore();
  const auto opens = [this](OfferPopupType type) {
    // A popup comes back even when the offer is refused, so what counts is whether it still stands
    // a second later.
    const ui::BasePopup* popup = ui::ShowPopup<VipPassOfferPopup>(VipPassOfferPopupData{type}, true);
    RunFor(1);
    return !popup->IsHide();
  };
  EXPECT_FALSE(opens(OfferPopupType::VipPass3Day));
  EXPECT_TRUE(opens(OfferPopupType::VipPass30Day));
  const auto totals = Scene::Canvas().Find("VipPassOfferPopup/Totals")->GetAllInChildren<Text>();
  ASSERT_EQ(totals.size(), 2u);
  // 100 gold at once plus 7 daily rewards of 5 make 135, and 7 times 3 silver make 21. The number
  // of days comes from dayVip, not from the product's name.
  EXPECT_EQ(totals[0]->GetText(), "x135");
  EXPECT_EQ(totals[1]->GetText(), "x21");

  Buy(kThreeDays);
  EXPECT_FALSE(opens(OfferPopupType::VipPass30Day));
}

using PiggyBankTest = test::StoreTest;

TEST_F(PiggyBankTest, FillsFromItsUnlockLevelUpToItsCapacity) {
  Local().remoteAnswer["piggy_bank"] = R"({"levelUnlock":2,"goldUnlock":2})";
  OpenStore();
  std::vector<int> gold;
  for (int level = 1; level <= 4; ++level) {
    // The level is set before its win is broadcast. Level 1 is below the unlock, levels 2 and 3
    // add one gold each, and level 4 finds the bank full.
    UserData::Shared().CurrentLevel = level;
    Broadcast<ListenType::WinDefaultMode>();
    gold.push_back(PiggyBankManger::Instance()->CurrentGold());
  }
  EXPECT_THAT(gold, ::testing::ElementsAre(0, 1, 2, 2));
}

TEST_F(PiggyBankTest, StaysShutWithoutACapacity) {
  // An unlock level of 0 rules out the player's level as the cause: the capacity of 0 keeps the
  // bank shut.
  Local().remoteAnswer["piggy_bank"] = R"({"levelUnlock":0,"goldUnlock":0})";
  OpenStore();
  EXPECT_TRUE(Logged("cannot hold 0 gold"));
  EXPECT_FALSE(Scene::Canvas().Find("HomeScrollScreen/PiggyBank")->IsActive());
}

}  // namespace
}  // namespace qf::store
