/*
 * Drives analytics and attribution through launches of the game and compares what they send with
 * exact text. TakeEvents returns each event as one string, its name followed by its parameters in
 * order, and empties the list, so a launch's own events have to be taken before a test looks at
 * those it logs itself. The second analytics service and the attribution reports are read back
 * from journal files instead. Whatever a launch depends on, such as the level, the build flag or
 * the attribution settings, is set before Start.
 */
#include "foundation/bus/event_bus.h"
#include "foundation/records/build_config.h"
#include "platform/ads.h"
#include "platform/store.h"
#include "services/analytics/analytics_config.h"
#include "services/attribution/attribution.h"
#include "support/services_fixture.h"

namespace qf::services {
namespace {

using platform::Service;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// The price is held in hundredths: 490 comes out as 4.90 in the events and as 4.9 in the
// attribution journal.
const platform::Product kProduct{
    .id = "gold.1", .localizedPrice = {490}, .isoCurrencyCode = "EUR", .transactionId = "T"};
// The unit id is a marker to search for: a release build's events carry it in full, while a test
// build's log must not contain it.
const platform::AdInfo kImpression{0.25, "banner", "secret-unit", "net", "bottom", "exact"};

class AnalyticsTest : public test::ServicesTest {
 protected:
  // The level is set first so that the launch already runs at it. Taking the events at the end
  // discards those of the launch, which would otherwise stand in front of the ones a test expects.
  void StartAtLevel(int level) {
    UserData::Shared().CurrentLevel = level;
    Start();
    TakeEvents();
  }
};

TEST_F(AnalyticsTest, BuildersKeepTheirNamesOrderAndTypes) {
  StartAtLevel(7);
  // The daily challenge counts its levels separately, so level_start reports 3 while the events of
  // the default mode go by level 7.
  UserData::Shared().CurrentDailyChallLevel = 3;
  UserData::Shared().Items = {{ItemType::Gold, 4}, {ItemType::Coin, 9}};
  // Gold is listed twice because events add up equal types: 1 + 5 is reported as Gold=6.
  const std::vector<Item> items = {{ItemType::Gold, 1}, {ItemType::Hammer, 2}, {ItemType::Gold, 5}};
  const IAPRequest purchase("gold.1", "", "Shop");
  const AdRequest advert("LosePopup", AdsFormat::rewarded_ad, AdsReason::continue_game);
  const platform::AdError error{platform::AdErrorCode::NoFill, "none"};
  AnalyticsManager& hub = Analytics();

  hub.LogLevelStartEvent(GameModeType::DailyChallenge);
  // Level up names the level reached, 7 + 1 = 8, whereas level end names the one just played, 7.
  hub.LogLevelUpEvent(GameModeType::Default);
  hub.LogLevelEndEvent(GameModeType::Default, false, LevelEndReason::BombTimerExplode);
  hub.VL_Track_Play(LevelStatus::level_win, 2, 100);
  hub.VL_Track_Use_Item(ToolName::continue_game);
  // The item carries the balance, 8, and the argument after it the amount spent, 2; swapping them
  // would still compile.
  hub.LogResourceSink({ItemType::Silver, 8}, 2, {"lose", "continuity"});
  // This call adds nothing to the expected list: the one track_tool event there comes from the
  // Drill reward below.
  hub.TrackToolUse(ItemType::Undo, 1);
  // The pair is given as reward source, then buy source, although the event writes them the other
  // way round.
  hub.TrackRewardTool(ItemType::Drill, 3, ToolStatus::buy, {"shop", "purchase"});
  hub.TrackCoin(ItemType::Gold, 2, ItemType::Hammer, 1, "popup");
  hub.VL_Track_Soft_Currency("Lose", SpendName::watch_ads, 1, EarnName::additional_time, 1);
  hub.VL_Track_Soft_Currency("Shop", kProduct, items);
  hub.VL_Track_Feature_Reward("Wheel", FeatureName::lucky_draw, items);
  hub.Log_iap_sdk(kProduct);
  hub.VL_Track_IAP_Offer_Fail(purchase, kProduct, items, {platform::PurchaseFailureReason::UserCancelled, "no"});
  hub.VL_Track_Ads_Failed(advert, AdsStatus::ads_fail, error, 0);
  // One impression becomes three events: admob_sdk and ad_impression with the same parameters, and
  // between them ad_revenue_sdk with its own selection.
  hub.Log_Mediation_AdRevenue(kImpression);

  const std::string mediation =
      " ad_platform='local' value=0.25 currency='USD' ad_format='banner' "
      "ad_unit_name='secret-unit' ad_source='net' precision='exact'";
  // The order matters as much as the text, since the comparison is element by element; a new
  // builder call above needs its event at the same place here.
  const std::vector<std::string> expected = {
      // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one event, split to fit
      "level_start level_name=3 level='3' level_mode='DailyChallenge' level_number=3 value=3 "
      "play_mode='DailyChallenge'",
      "level_up level='8' level_name=8 level_mode='Default' level_number=8 value=8 play_mode='Default'",
      "level_end level_name=7 level='7' success='False' level_mode='Default' level_number=7 value=7 "
      "play_mode='Default' reason='BombTimerExplode'",
      "track_play screen_name='IngameScreen' level=7 level_status='level_win' stage=2 progression=100 Gold=4 Coin=9",
      "track_use_item screen_name='IngameScreen' level=7 tool_name='continue_game'",
      "resource_sink play_mode='None' level='7' name='Silver' amount=2 balance=8 item='lose' item_type='continuity' "
      "booster='null'",
      "track_tool level=7 level_mode='None' tool_name='drill' tool_status='buy' quantity=3 buy_source='purchase' "
      "reward_source='shop'",
      "track_coin level=7 level_mode='None' spend_name='Gold' spend_value=2 earn_name='Hammer' earn_value=1 "
      "source_name='popup'",
      "track_soft_currency screen_name='Lose' level=7 spend_name='watch_ads' spend_value='1' "
      "earn_name='additional_time' earn_value='1'",
      "track_soft_currency screen_name='Shop' level=7 spend_name='sink_money' spend_value='4.90' currency='EUR' "
      "product_id='gold.1' Gold=6 Hammer=2",
      "track_feature_reward screen_name='Wheel' level=7 feature_name='lucky_draw' Gold=6 Hammer=2",
      "iap_sdk level='7' level_mode='None' value=4.90 currency='EUR' play_mode='None' product_id='gold.1'",
      "track_iap screen_name='Shop' level=7 sink_name='sink_money' sink_value='4.90' currency='EUR' "
      "product_id='gold.1' iap_status='iap_fail' source_name='null' source_value=1 failure_description='no' "
      "fail_reason='UserCancelled' Gold=6 Hammer=2",
      "track_ads screen_name='LosePopup' level=7 ad_format='rewarded_ad' ad_status='ads_fail' ad_revenue=0.00 "
      "ad_reason='continue_game' fail_reason='NoFill' fail_message='none'",
      "admob_sdk" + mediation,
      "ad_revenue_sdk level='7' level_mode='None' ad_platform='local' value=0.25 currency='USD' ad_format='banner' "
      "play_mode='None' placement='bottom' ad_network='net'",
      "ad_impression" + mediation,
  };
  EXPECT_THAT(TakeEvents(), ::testing::ElementsAreArray(expected));
}

TEST_F(AnalyticsTest, TheSecondServiceGetsValuesUnconverted) {
  StartAtLevel(1);
  // The first service gets a bool as 1, an enum by its name and money as text with two decimals.
  // The second keeps JSON types: true, the enum's number and the plain number 1.5.
  Analytics().LogEvent("kinds", {{"flag", true}, {"tool", ToolName::hammer}, {"price", platform::Money{150}}});
  EXPECT_THAT(TakeEvents(), ElementsAre("kinds flag=1 tool='hammer' price='1.50'"));
  EXPECT_THAT(ReadFile("analytics/custom_events.jsonl"), HasSubstr(R"({"flag":true,"tool":2,"price":1.5})"));
}

TEST_F(AnalyticsTest, OnlyTheFirstSevenSessionsWithBothServicesUpAreCounted) {
  std::string counted;
  // Runs 1 and 3 each lack a service, which leaves nine launches that could count. Runs 0, 2 and 4
  // to 8 take the numbers 1 to 7, and runs 9 and 10 send nothing.
  for (int run = 0; run < 11; ++run) {
    Restart();
    Fail(Service::AppServices, run == 1);
    Fail(Service::Analytics, run == 3);
    Start();
    // Only the closing digit of a session event is kept. An event of another kind adds a question
    // mark, so it fails the comparison too.
    for (const std::string& event : TakeEvents()) counted += event.starts_with("session_count_") ? event.back() : '?';
  }
  EXPECT_EQ(counted, "1234567");
}

TEST_F(AnalyticsTest, EventsBeforeTheServicesAreUpAreDroppedAndTheInstanceIdFollows) {
  std::string instanceId;
  // Connected before loading, because the id is announced while the services come up and a later
  // listener could miss it.
  Listen<ListenType::GetAnalyticsInstanceId>(&listener, [&](const std::string& id) { instanceId = id; });
  Load({}, 0);
  // The services have had no time to start, so this event is lost rather than queued: only the
  // session event turns up after the wait.
  Analytics().LogEvent("too_early");
  RunFor(0.5);
  EXPECT_THAT(TakeEvents(), ElementsAre("session_count_1"));
  EXPECT_THAT(instanceId, Not(IsEmpty()));
}

TEST_F(AnalyticsTest, ATestBuildOnlyPrintsAndKeepsUnitIdsToItself) {
  BuildConfig::Shared().IsRelease = false;
  Start();
  // Forty characters are still accepted without an error; the name of 41 below is the first to be
  // reported.
  Analytics().LogEvent(std::string(40, 'a'));
  EXPECT_THAT(log::Errors(), IsEmpty());
  Analytics().LogEvent(std::string(41, 'a'));
  Analytics().Log_Mediation_AdRevenue(kImpression);

  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_TRUE(test::LoggedError("Event name is more than 40 characters"));
  EXPECT_TRUE(Logged("Analytics: session_count_1 null"));
  EXPECT_TRUE(Logged("Analytics: ad_impression {"));
  EXPECT_FALSE(Logged("secret-unit"));
  EXPECT_THAT(ReadFile("analytics/attribution.jsonl"), HasSubstr("sandbox"));
}

TEST_F(AnalyticsTest, FunnelStepsAndMilestonesAreSentOnce) {
  StartAtLevel(1);
  AnalyticsConfig::Shared().LevelUp = {2, 3};
  // Each level is passed twice to show what repeats. Loading end, tutorial start, fn_level_2 and
  // level_up_2 appear once over all four passes. The two fn_tut_end events stand before
  // fn_level_2, so both belong to the passes at level 1, and level 2 adds none.
  for (const int level : {1, 1, 2, 2}) {
    UserData::Shared().CurrentLevel = level;
    Analytics().LogFunnelLoadingEnd();
    Analytics().LogFunnelTutStart();
    Analytics().LogFunnelLevel();
    Analytics().LogLevelUpMilestone(level, GameModeType::Default);
    Analytics().LogFunnelTutEnd();
  }
  // Although 3 is in the milestone list, the daily challenge mode sends no event for it.
  Analytics().LogLevelUpMilestone(3, GameModeType::DailyChallenge);
  EXPECT_THAT(TakeEvents(),
              ElementsAre("fn_loading_end", "fn_tut_start", "fn_tut_end", "fn_tut_end", "fn_level_2", "level_up_2"));
}

TEST_F(AnalyticsTest, UserPropertiesHideToolsThatAreStillLocked) {
  StartAtLevel(3);
  // At level 3 the hammer is reported as 0 although five are owned, while the screwdriver shows
  // its real count of 4.
  UserData::Shared().Items = {{ItemType::Screwdriver, 4}, {ItemType::Hammer, 5}, {ItemType::RemoveAds, 1}};
  Analytics().SetUserProperties();
  const auto& properties = platform->Local().analytics.UserProperties();
  EXPECT_EQ(properties.size(), 11u);
  EXPECT_EQ(properties.at("screwdriver"), "4");
  EXPECT_EQ(properties.at("hammer"), "0");
  EXPECT_EQ(properties.at("ads_off"), "yes");
}

class AttributionTest : public test::ServicesTest {
 protected:
  // Relaunches with the given token settings, reports a plain event, a purchase and an advert
  // impression, and returns the journal. The settings have to be in place before the launch that
  // reads them.
  std::string ReportWith(std::string appToken, std::string table) {
    def.settings.attributionAppToken = std::move(appToken);
    def.settings.attributionEventTokens = std::move(table);
    Restart();
    Start();
    ZKAttribution::TrackEvent(AttributionEventNames::ad_open_request);
    ZKAttribution::TrackEventRevenue(AttributionEventNames::purchase_success_onetime, kProduct);
    ZKAttribution::TrackAdRevenueAmount(kImpression);
    return ReadFile("analytics/attribution.jsonl");
  }
};

TEST_F(AttributionTest, ReportsTheNamesThatHaveAToken) {
  const std::string journal = ReportWith("app", R"({"purchase_success_onetime": "p1", "ad_open_request": ""})");
  EXPECT_THAT(journal, StartsWith(R"({"environment":"production")"));
  EXPECT_THAT(journal,
              HasSubstr(R"("token":"p1","revenue":4.9,"currency":"EUR","product":"gold.1","transaction":"T")"));
  EXPECT_EQ(std::ranges::count(journal, '\n'), 3);
}

TEST_F(AttributionTest, IsOffWithoutAnAppToken) { EXPECT_EQ(ReportWith("", R"({"ad_open_request": "o"})"), ""); }

TEST_F(AttributionTest, ABadTableLeavesAdvertRevenueAndIsNotQuoted) {
  // The string in the table is never closed, so the whole table fails to parse and no named event
  // has a token. Advert revenue is reported without one and still gets through. The logged error
  // names the table but must not repeat its text.
  const std::string journal = ReportWith("app", R"({"ad_open_request": "secret)");
  EXPECT_THAT(journal, HasSubstr(R"("revenue":0.25,"currency":"USD")"));
  EXPECT_THAT(journal, Not(HasSubstr("token")));
  EXPECT_TRUE(test::LoggedError("attribution event table"));
  EXPECT_FALSE(Logged("secret"));
}

}  // namespace
}  // namespace qf::services
