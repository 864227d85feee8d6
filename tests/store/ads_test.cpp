/*
 * Drives AdsManager against the local advert SDK and checks when interstitial, app-open, banner
 * and rewarded adverts appear. The fixture sets the pacing and registers a switchable pass before
 * the manager starts. Its helpers then set a level or an absence, raise the matching event and
 * report whether an advert came up. Results are read from the SDK's visible adverts, a reward
 * counter and the tracked events, which a reading also empties.
 */
#include "foundation/bus/event_bus.h"
#include "foundation/scope/container.h"
#include "platform/local/local_ads.h"
#include "store/ads/ads_config.h"
#include "store/ads/ads_manager.h"
#include "support/services_fixture.h"

namespace qf::store {
namespace {

using platform::AdKind;
using platform::LocalAds;
using platform::Service;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AdsTest : public test::ServicesTest {
 protected:
  struct Pass final : VipPassStatus {
    bool IsInitialized() const override { return true; }
    bool IsRemoveAds() const override { return active; }
    bool active = false;
  };

  // Config and registrations come before Start, which builds the manager from its markup. The
  // container refers to the fixture's own pass, so flipping pass.active later reaches the running
  // manager. Without an argument the pacing becomes the struct's defaults, not the values that
  // AdsConfig came with.
  void Launch(InterstitialAdConfig pacing = {}) {
    AdsConfig::Shared().InterstitialAdConfig = pacing;
    Container::Get().RegisterInstance<VipPassStatus>(pass);
    Container::Get().RegisterComponent<AdsManager>().As<ui::BannerAdSource>();
    Start("<AdsManager/>");
  }

  static AdsManager& Ads() { return *AdsManager::Instance(); }
  LocalAds& Sdk() { return platform->Local().ads; }
  // Still finds the strip while it is inactive, so null means that it was removed, not just
  // hidden.
  static Node* Strip() { return Scene::Canvas().Find("BannerAdContainer/Holder"); }

  // Closes whatever advert has come up, and says whether there was one.
  bool SawAdvert() {
    RunFrames(5);
    const bool shown = Sdk().Showing().has_value();
    Sdk().Close();
    RunFrames(5);
    return shown;
  }

  bool Win(int level) {
    UserData::Shared().CurrentLevel = level;
    Broadcast<ListenType::WinDefaultMode>();
    return SawAdvert();
  }

  bool Retry(int level) {
    UserData::Shared().CurrentLevel = level;
    Broadcast<ListenType::OnLoseWatchAd>(AdsReason::level_retry);
    return SawAdvert();
  }

  // The clock moves while the game is paused, so the whole span counts as absence.
  bool ComeBackAfter(double seconds) {
    platform->Lifecycle().SetPaused(platform::PauseCause::Window, true);
    platform->Clock().Advance(seconds);
    platform->Lifecycle().SetPaused(platform::PauseCause::Window, false);
    return SawAdvert();
  }

  void Watch() {
    Ads().WatchRewardAds({"LosePopup", services::AdsFormat::rewarded_ad, AdsReason::continue_game},
                         [this] { ++rewards; });
  }

  // Takes the events away as it counts, so a second call sees just what was tracked since.
  int CountEvents(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(TakeEvents(), [&](auto& e) { return e.find(text) != e.npos; }));
  }

  Pass pass;
  int rewards = 0;
};

TEST_F(AdsTest, WinsAndRetriesArePacedSeparately) {
  Launch({.ad_start_at_level = 5, .win_count_show_ad = 2, .loose_count_show_ad = 1});
  std::vector<int> afterWins, afterRetries;
  for (int level = 1; level <= 12; ++level) {
    if (Retry(level)) afterRetries.push_back(level);
    if (Win(level)) afterWins.push_back(level);
  }
  // A count is the number of advert-free events between two adverts: with 2, the wins of levels 7
  // and 8 pass and 9 shows one; with 1, every second retry does. The 3 and 4 adverts add up to the
  // 7 in interCount.
  EXPECT_THAT(afterWins, ElementsAre(6, 9, 12));
  EXPECT_THAT(afterRetries, ElementsAre(6, 8, 10, 12));
  EXPECT_EQ(UserData::Shared().interCount, 7);

  // Replaced while the manager runs. Under the old count of 1 the retry right after level 12's
  // would pass without an advert, so the one at 20 shows that the new pacing applies, and that -1
  // silences wins alone.
  AdsConfig::Shared().InterstitialAdConfig = {.win_count_show_ad = -1};
  EXPECT_FALSE(Win(20));
  EXPECT_TRUE(Retry(20));
}

TEST_F(AdsTest, TheShippedPacingLeavesTheFirstLevelsAlone) {
  Launch(AdsConfig::Shared().InterstitialAdConfig);
  for (int level = 1; level < 8; ++level) EXPECT_FALSE(Retry(level) || Retry(level) || Win(level)) << level;
}

TEST_F(AdsTest, ARewardComesOnceAndOnlyForAnAdvertWatchedToItsEnd) {
  Launch();
  Watch();
  // Half a second short of the end, and the five frames in SawAdvert do not make up for it, so
  // closing here must pay nothing.
  RunFor(LocalAds::kRewardedSeconds - 0.5);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(SawAdvert());
  EXPECT_EQ(rewards, 0);

  TakeEvents();
  Watch();
  RunFor(LocalAds::kRewardedSeconds + 2);
  // A second reward signal for the same advert, sent by hand; the counter must stay at 1.
  Sdk().Events(AdKind::Rewarded).RewardReceived();
  RunFor(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("ads_success"), HasSubstr("admob_sdk"), HasSubstr("ad_revenue_sdk"),
                                        HasSubstr("ad_impression"), "ad_reward_request"));
}

TEST_F(AdsTest, WithNoAdvertToShowThePlayerGetsNothingAndAnalyticsIsTold) {
  Load("<AdsManager/>");
  // Three requests meet three obstacles in turn: the SDK is not ready yet, the advert fails to
  // display, and no advert is loaded.
  Watch();
  EXPECT_THAT(TakeEvents(), Contains(HasSubstr("ads_not_initialized")));

  RunFor(0.5);
  Watch();
  Fail(Service::Ads);
  RunFor(0.5);
  EXPECT_THAT(TakeEvents(), Contains(HasSubstr("ad_rewarded_display_fail")));
  Watch();
  RunFor(10);
  EXPECT_THAT(TakeEvents(), Contains(HasSubstr("ads_not_loaded")));
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(platform->Lifecycle().IsPaused());
}

TEST_F(AdsTest, FailedLoadsBackOffAndOnlyTheFirstIsTracked) {
  Fail(Service::Network);
  Launch();
  EXPECT_TRUE(Ads().IsSdkInitialized());
  EXPECT_EQ(CountEvents("ads_load_no_internet"), 2);

  // The wait doubles from 2 seconds and stops growing at 64. For 8, seven seconds stay quiet and
  // the eighth brings exactly two failures. CountEvents drains the list first, so the second check
  // sees that last second alone.
  for (const int wait : {2, 4, 8, 16, 32, 64, 64}) {
    RunFor(wait - 1);
    EXPECT_EQ(CountEvents("_fail"), 0) << wait;
    RunFor(1);
    EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("load_fail"), HasSubstr("load_fail"))) << wait;
  }
  Fail(Service::Network, false);
  // One second more than the longest wait, so the next attempt falls within it.
  RunFor(65);
  EXPECT_TRUE(Win(1));
  EXPECT_TRUE(Sdk().IsViewShowing(AdKind::Banner));
}

TEST_F(AdsTest, AnAppOpenAdvertFollowsOnlyALongAbsenceThatWasNotOurs) {
  Launch();
  const double longEnough = AdsConfig::Shared().TimeInBackgroundCanShowAd;
  EXPECT_FALSE(ComeBackAfter(longEnough - 1));
  EXPECT_TRUE(ComeBackAfter(longEnough + 1));
  // Leaving through our own banner excuses one absence: the next return shows nothing, the one
  // after does again.
  Sdk().ClickView(AdKind::Banner);
  EXPECT_FALSE(ComeBackAfter(longEnough + 1));
  EXPECT_TRUE(ComeBackAfter(longEnough + 1));
  pass.active = true;
  EXPECT_FALSE(ComeBackAfter(longEnough + 1));
}

TEST_F(AdsTest, TheAdFreeHourHidesTheBannerAndOwesItsInterstitial) {
  Launch({.win_count_show_ad = 3});
  const float banner = Ads().GetBannerAdHeightInPixels();
  EXPECT_EQ(Strip()->Size().y, banner + 20);
  for (const int level : {2, 3, 4}) EXPECT_FALSE(Win(level));

  Ads().SetIsAllowedToSkipAds(true);
  EXPECT_FALSE(Sdk().IsViewShowing(AdKind::Banner) || Strip()->IsActive());
  EXPECT_EQ(Strip()->Size().y, 20);
  // The fourth win is due under a count of 3. It raises interCount though nothing is shown, and
  // the advert stays owed, so the very next win after the hour brings it.
  EXPECT_FALSE(Win(5));
  EXPECT_EQ(UserData::Shared().interCount, 1);

  Ads().SetIsAllowedToSkipAds(false);
  EXPECT_TRUE(Sdk().IsViewShowing(AdKind::Banner) && Strip()->IsActive());
  EXPECT_EQ(Strip()->Size().y, banner + 20);
  EXPECT_TRUE(Win(6));
}

TEST_F(AdsTest, ARemovedBannerStaysGoneWhenTheHourEnds) {
  Launch();
  Ads().SetIsAllowedToSkipAds(true);
  // Bought during the hour, when the strip is merely inactive. The end of the hour must not bring
  // it back, so the node itself has to be gone.
  Broadcast<ListenType::PurchaseRemoveAds>();
  RunFrames(2);
  Ads().SetIsAllowedToSkipAds(false);
  RunFor(15);
  EXPECT_EQ(Strip(), nullptr);
  EXPECT_FALSE(Sdk().IsViewShowing(AdKind::Banner));
  EXPECT_EQ(Ads().GetBannerAdHeightInPixels(), 0);
}

TEST_F(AdsTest, APassAtTheStartLeavesOnlyRewardedAdvertsForTheWholeRun) {
  pass.active = true;
  Launch();
  // Losing the pass during the run restores nothing, as the status at the start decides for the
  // banner and interstitials.
  pass.active = false;
  EXPECT_EQ(Strip(), nullptr);
  EXPECT_FALSE(Sdk().IsViewShowing(AdKind::Banner) || Win(1) || ComeBackAfter(1e6));
  Watch();
  EXPECT_TRUE(SawAdvert());
}

TEST_F(AdsTest, TheConfigurationPrintsWithoutItsSecrets) {
  const AdsConfig& config = AdsConfig::Shared();
  // Both values must hold text first, since an empty one would be found in any output.
  ASSERT_FALSE(config.SdkKey.empty() || config.RewardedAdUnit_Android.empty());
  EXPECT_THAT(config.ToJson(),
              ::testing::Not(::testing::AnyOf(HasSubstr(config.SdkKey), HasSubstr(config.RewardedAdUnit_Android))));
}

}  // namespace
}  // namespace qf::store
