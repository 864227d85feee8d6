/*
 * Checks the game's saved and configured records together with the small helpers that show or pick
 * their values. The first group runs with an engine, since it loads shared records from assets,
 * and uses the error log to see whether loading went well. The later tests need no engine: they
 * work on plain values, with time and random source passed in, so their results repeat.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "foundation/collections/lists.h"
#include "foundation/records/build_config.h"
#include "foundation/records/data_type.h"
#include "foundation/records/game_config.h"
#include "foundation/records/gift_box_sprites.h"
#include "foundation/records/item_so.h"
#include "foundation/records/player_profile_config.h"
#include "foundation/records/record_assets.h"
#include "foundation/records/user_data.h"
#include "foundation/text/amount_text.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Records : public testing::Test {
 protected:
  // engine_ is built before this body runs, so messages from its start are dropped and a later
  // look at the log sees just what the test caused.
  Records() { log::Clear(); }
  Engine engine_;
};

// Players' files have this form: a key that changes here loses their progress.
TEST_F(Records, ANewPlayerIsSavedInTheReleasedForm) {
  // The whole text is compared, so a changed default, a new field or another order fails as well
  // as a renamed key. The mixed case of keys such as "state" and "WinRank" is part of the form.
  EXPECT_EQ(
      UserData::Shared().ToJson(),
      R"({"CurrentLevel":1,"IsLastLevel":false,"CurrentDailyChallLevel":1,"IsOutOfMoves":false,"Items":[)"
      R"({"Type":1,"Amount":0},{"Type":6,"Amount":0},{"Type":8,"Amount":0},{"Type":2,"Amount":0},{"Type":7,"Amount":0},)"
      R"({"Type":3,"Amount":1},{"Type":4,"Amount":1},{"Type":5,"Amount":1},{"Type":6000,"Amount":1},)"
      R"({"Type":6100,"Amount":1}],"TutorialData":{"Items":[],"TutorialMagnet":true},)"
      R"("WinStreakData":{"WinStreakCount":0,"MaxWinStreakCount":0,"WinStreakFreeTimes":[]},"ShowChangeNamePopup":false,)"
      R"("DailyChallengeData":{"LastPlayDateTime":"","CurrentRewardIndex":0,"NextMilestoneIndex":0,"Progress":[]},)"
      R"("OfferPopupData":{"Items":[{"Type":1,"LastShowDateTime":""},{"Type":2,"LastShowDateTime":""}]},)"
      R"("AttributionLogLevelUp":[],"TreasureHuntData":{"Active":true,"IsCountTime":true,"CurrentIndex":0,)"
      R"("TimeCountStart":"","ShowedFirstTime":false},"LevelRaceData":{"ElapsedCriterions":0,"Race":0,"StartTime":"",)"
      R"("State":0,"DummiesInfo":[],"IsSaveWinRank":false,"WinRank":-1},"BalloonRiseData":{"ElapsedCriterions":0,)"
      R"("Race":0,"StartTime":"","State":0,"DummiesInfo":[],"IsSaveWinRank":false,"WinRank":-1,"CurrentRound":10},)"
      R"("MasterPassData":{"IsActivateMaster":false,"FirstTimeUser":true,"state":0,"timeExpired":"","CurrentRank":0,)"
      R"("WoodCollected":0,"RanksStatus":[],"IsClaimBonusBank":false,"WoodBonusBankCollected":0},)"
      R"("DailyQuestData":{"Items":[],"NextMilestone":0,"MilestoneCounts":[],"Stars":0,"ExpireTime":"","Day":0,)"
      R"("currentListQuestCount":-1},"DailyRewardData":{"Day":1,"DayTimeRef":""},"removeAds1HStart":"",)"
      R"("removeAdsDateNextPrompt":"","LevelPlayed":[],"isPurchaseIAP":false,"interCount":0,"rewardCount":0})");
}

TEST_F(Records, EveryShippedRecordLoadsAndStartsInItsResetState) {
  for (const auto& [type, name] : kEnumMembers<DataType>) {
    ZKDataAsset* record = FindSavedRecord(type);
    // Not each data type has a saved record, and those without one are passed over.
    if (!record) continue;
    const std::string shipped = record->ToJson();
    record->Reset();
    // The values in the asset and the ones Reset sets in code must agree. Changing a default on
    // one side alone fails here, with the type's name in the message.
    EXPECT_EQ(record->ToJson(), shipped) << name;
  }
  // These two are only loaded. Trouble in doing so would show in the log check at the end.
  BuildConfig::Shared();
  PlayerProfileConfig::Shared();
  EXPECT_NE(GameConfig::Shared().purchaseItemReqConfig.GetItemInfo("LosePopup"), nullptr);
  EXPECT_NE(ItemSO::Shared().GetSprite(ItemType::Undo), "");
  EXPECT_NE(GiftBoxSpriteSO::Shared().GetBox(GiftBoxColor{0}).Body, "");
  EXPECT_THAT(log::Errors(), IsEmpty());
}

TEST_F(Records, ARemoteValueReachesThoseWhoHoldASubRecord) {
  // The reference is taken before the overlay and read after it, so new values must arrive in the
  // same object. Fields the text leaves out, here TargetCriterion, keep their values.
  const LevelRaceConfig& race = GameConfig::Shared().levelRaceConfig;
  const int target = race.TargetCriterion;
  GameConfig::Shared().FromJson(R"({"levelRaceConfig":{"RaceTimeMinutes":5}})");
  EXPECT_EQ(race.RaceTimeMinutes, 5);
  EXPECT_EQ(race.TargetCriterion, target);
}

TEST_F(Records, AMissingAssetIsReported) {
  // A shared record falls back to its defaults, here 60 minutes, and logs one error with the path.
  // ReadFromResources throws instead.
  EXPECT_EQ(SharedRecord<RaceConfig>("Config/Nothing").RaceTimeMinutes, 60);
  EXPECT_THAT(log::Errors(), ElementsAre(HasSubstr("Config/Nothing")));
  EXPECT_THROW(ReadFromResources<RaceConfig>("Config/Nothing"), JsonError);
}

TEST_F(Records, ItemsShowTheirAmountAndImage) {
  const ItemSO table{{{ItemType::Coin, "coin", "", "x"}, {ItemType::AddTime, "clock", "", "+"}}};
  EXPECT_EQ(table.GetAmountString(ItemType::Coin, 250, TimeFormat::Hours), "x250");
  // The table has no entry for this type, so the amount appears without a prefix.
  EXPECT_EQ(table.GetAmountString(ItemType::InfiniteLives, 250, TimeFormat::Hours), "250");
  EXPECT_EQ(table.GetAmountString(ItemType::AddTime, 0, TimeFormat::Minutes), "+0s");
  EXPECT_EQ(table.GetAmountString(ItemType::AddTime, 125, TimeFormat::Seconds), "+125s");
  // 3700 seconds are 61 minutes 40 seconds, and this format shows the minutes within the hour:
  // 01:40. Likewise 90,100 seconds are 25 hours, 1 minute and 40 seconds, and the hours start
  // again after 24: 01:01:40.
  EXPECT_EQ(table.GetAmountString(ItemType::AddTime, 3700, TimeFormat::Minutes), "+01:40");
  EXPECT_EQ(table.GetAmountString(ItemType::AddTime, 90'100, TimeFormat::Hours), "+01:01:40");

  PlayerProfileConfig::Shared().avatars = {{.id = AvatarProfileImageID::Fox, .icon = "fox"}};
  // For an avatar the amount is not a quantity but the id to look up among the profile's avatars.
  // An id that isn't listed gives an empty name, and for a coin the amount plays no part.
  EXPECT_EQ(table.GetSprite(Item{ItemType::Avatar, 3}), "fox");
  EXPECT_EQ(table.GetSprite(Item{ItemType::Avatar, 4}), "");
  EXPECT_EQ(table.GetSprite(Item{ItemType::Coin, 3}), "coin");
}

TEST(WinStreakData, AFreeWindowGrowsWhileItRunsAndRestartsOnceOver) {
  const DateTime noon(2025, 3, 10, 12);
  WinStreakData data;
  data.AddFreeTime(ItemType::AddTime, 1800, noon);
  data.AddFreeTime(ItemType::AddTime, 1800, noon.AddMinutes(10));
  // The second half hour is added to the running end, 12:30, and not to the 12:10 at which it was
  // granted, which gives 13:00.
  EXPECT_EQ(data.GetEndFreeTime(ItemType::AddTime), noon.AddHours(1));
  EXPECT_FALSE(data.IsFreeTime(ItemType::DestroyIron, noon));

  // The first window ended at 13:00, so this one starts from 17:00 and ends at 17:01.
  data.AddFreeTime(ItemType::AddTime, 60, noon.AddHours(5));
  EXPECT_TRUE(data.IsFreeTime(ItemType::AddTime, noon.AddHours(5).AddSeconds(59)));
  // The end itself no longer counts as free. This query also drops the expired entry, which is why
  // the list is empty below.
  EXPECT_FALSE(data.IsFreeTime(ItemType::AddTime, noon.AddHours(5).AddSeconds(60)));
  EXPECT_THAT(data.WinStreakFreeTimes, IsEmpty());
}

TEST(CurrencyText, ShortensFromTenThousand) {
  // Amounts are cut, not rounded: 999,999 gives 999K and not 1M.
  for (const auto& [amount, text] :
       {std::pair{-30, "-30"}, {9999, "9999"}, {10'000, "10K"}, {999'999, "999K"}, {1'000'000, "1M"}}) {
    EXPECT_EQ(ToCurrencyString(amount), text);
  }
}

TEST(Lists, RandomElementsAreDistinctAndReachTheWholeList) {
  Random random(7);
  const std::vector list{1, 2, 3};
  // Asking for exactly the list's size keeps the list's order. A negative count gives nothing, and
  // 5 is cut to the 3 there are, in whatever order.
  EXPECT_EQ(GetRandomElements(list, 3, random), list);
  EXPECT_THAT(GetRandomElements(list, -1, random), IsEmpty());
  EXPECT_THAT(GetRandomElements(list, 5, random), testing::UnorderedElementsAreArray(list));
  std::vector<std::vector<int>> pairs;
  for (int i = 0; i < 100; ++i) AddIfNotContains(pairs, GetRandomElements(list, 2, random));
  // Order counts in a pair, so 3 elements give 3 × 2 = 6. Reaching all of them shows that the
  // first and last element can be drawn in either place.
  EXPECT_EQ(pairs.size(), 6u);
}

}  // namespace
}  // namespace qf
