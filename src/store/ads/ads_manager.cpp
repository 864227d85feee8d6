/*
 * Starts the advert service and then creates the formats this player gets, so the pointers stay
 * null until that is done and callers here test them. Wins and losses feed two separate counters
 * through Pace, which shows an interstitial or counts the moment. Resuming the app can bring an
 * app-open advert. Changes to the banner are followed by a broadcast of its height, so that the
 * layout can adapt.
 */
#include "store/ads/ads_manager.h"

#include "foundation/bus/event_bus.h"
#include "platform/lifecycle.h"
#include "platform/platform.h"
#include "services/analytics/analytics_manager.h"
#include "store/ads/ads_config.h"
#include "store/ads/full_screen_ads.h"
#include "store/ads/view_ads.h"
#include "ui/ui_manager.h"

namespace qf::store {
namespace {

using platform::Platform;
using namespace services;

constexpr int kPathOff = -1;

UserDataManager& User() { return *UserDataManager::Instance(); }

}  // namespace

QF_COMPONENT(AdsManager);

// Defined here because the unique_ptr members need the complete advert types, which the header
// only declares.
AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::Configure(const Attributes& attributes) { attributes.Read("noAdsTest", noAdsTest_); }

void AdsManager::Awake() {
  // A duplicate stops before it listens; otherwise one win would be handled twice.
  if (!CheckInstance()) return;
  Listen<ListenType::PurchaseRemoveAds>(this, &AdsManager::BuyRemoveAds);
  Listen<ListenType::RestoreRemoveAds>(this, &AdsManager::BuyRemoveAds);
  Listen<ListenType::VipPass>(this, &AdsManager::BuyRemoveAds);
  Listen<ListenType::WinDefaultMode>(this, &AdsManager::OnWin);
  Listen<ListenType::OnLoseWatchAd>(this, &AdsManager::OnLose);
  Platform::Current().Lifecycle().PauseChanged.Connect(this, &AdsManager::OnApplicationPause);
}

void AdsManager::Start() { Run(StartSdk()); }

Task<> AdsManager::StartSdk() {
  const AdsConfig& config = AdsConfig::Shared();
  platform::Ads& sdk = Platform::Current().Ads();
  if (!config.TestAdDeviceIds.empty()) sdk.SetTestDeviceIds(config.TestAdDeviceIds);
  const auto started = sdk.Initialize(config.SdkKey);
  co_await started.Wait();

  // Created before the ad-free question, so players without other adverts can still watch for
  // rewards.
  rewardedAd_ = std::make_unique<ZKRewardedAd>(*this, config.RewardedAdUnit_Android);
  // Decided once: a pass that ends during the run brings no adverts back before the next start.
  const bool adFree = co_await User().IsRemoveAdsOrVipPassAsync();
  if (!adFree) {
    openAd_ = std::make_unique<ZKOpenAd>(*this, config.OpenAdUnit_Android);
    bannerAd_ = std::make_unique<ZKBannerAd>(*this, config.BannerAdUnit_Android);
    // Loading waits for this task, so a listener's fault must not end it.
    log::Guarded("UpdateBannerViewHeight", [this] { BroadcastBannerHeight(); });
    interstitialAd_ = std::make_unique<ZKInterstitialAd>(*this, config.InterstitialAdUnit_Android);
  }
  // Set before the signal, so a listener that reads IsSdkInitialized gets true.
  sdkInitSuccess_ = true;
  OnSdkFinishInitialized();
}

void AdsManager::WatchRewardAds(const AdRequest& request, Action reward) {
  // Null until StartSdk has come this far; until then the reward is dropped and the player sees a
  // message.
  if (rewardedAd_) return rewardedAd_->WatchAd(request, std::move(reward));
  ui::ShowToast(kNoAdsMessage);
  AnalyticsManager::Instance()->VL_Track_Ads_Failed(request, AdsStatus::ads_not_initialized);
}

// The current level is still the one that was just won.
void AdsManager::OnWin() {
  const InterstitialAdConfig& pacing = AdsConfig::Shared().InterstitialAdConfig;
  const int levelsBefore = User().CurrentLevel() - 1;
  if (levelsBefore < pacing.ad_start_at_level || pacing.win_count_show_ad == kPathOff) return;
  // With ad_start_at_level 4 and win_count_show_ad 2, winning level 5 is due at once. After that
  // advert closes, the wins of levels 6 and 7 are counted and level 8 is due again.
  const bool due = winCount_ >= pacing.win_count_show_ad || levelsBefore == pacing.ad_start_at_level;
  Pace({"CongratsScreen", AdsFormat::interstitial_ad, AdsReason::level_win}, due, winCount_);
}

void AdsManager::OnLose(AdsReason reason) {
  const InterstitialAdConfig& pacing = AdsConfig::Shared().InterstitialAdConfig;
  // Compares the level itself, not one less as OnWin does: with a start of 4, a loss on level 4
  // already counts.
  if (User().CurrentLevel() < pacing.ad_start_at_level || pacing.loose_count_show_ad == kPathOff) return;
  Pace({"LosePopup", AdsFormat::interstitial_ad, reason}, loseCount_ >= pacing.loose_count_show_ad, loseCount_);
}

void AdsManager::Pace(const AdRequest& request, bool due, int& counter) {
  // Asked each time, because the interstitial object made at start remains after a purchase during
  // the run.
  if (User().IsRemoveAdsOrVipPass()) return;
  if (!interstitialAd_ || !interstitialAd_->IsLoaded()) {
    // The counter is left alone, so an advert that was due stays due at the next moment.
    AnalyticsManager::Instance()->VL_Track_Ads_Failed(
        request, interstitialAd_ ? AdsStatus::ads_not_loaded : AdsStatus::ads_not_initialized);
  } else if (due) {
    // The callback runs after this call has returned, so `counter` must refer to a member. It is
    // zeroed on closing, not on asking.
    interstitialAd_->WatchAd(request, [&counter] { counter = 0; });
  } else {
    ++counter;
  }
}

void AdsManager::OnApplicationPause(bool paused) {
  const AdsConfig& config = AdsConfig::Shared();
  if (!config.CanShowAdsFromBackground()) return;
  if (paused) {
    timeGameStateChangeToBackground_ = DateTime::Now();
    return;
  }
  // The exchange stands first so that this resume uses the skip up, even for a player with a pass.
  if (std::exchange(skipOpenAdBackground_, false) || User().IsRemoveAdsOrVipPass()) return;
  const TimeSpan away = DateTime::Now() - timeGameStateChangeToBackground_;
  if (away.TotalSeconds() >= config.TimeInBackgroundCanShowAd) ShowOpenAds();
}

bool AdsManager::CanShowOpenAd() const { return !User().IsRemoveAds() && AdsConfig::Shared().ShowOpenAdsOnStart; }

void AdsManager::ShowOpenAds() {
  if (openAd_) openAd_->ShowAdIfAvailable();
}

void AdsManager::SetIsAllowedToSkipAds(bool allowed) {
  // The ad-free hour sets this again at play starts; an unchanged value does no work on the
  // banner.
  if (std::exchange(isAllowedToSkipAds_, allowed) == allowed) return;
  SetActiveBannerView(!allowed);
  if (auto* ui = ui::BaseUIManager::Instance()) ui->ToggleBannerAdContainer(!allowed);
  // The flag has changed by now, so the height sent is 0 while adverts are skipped and the
  // banner's own height otherwise.
  BroadcastBannerHeight();
}

float AdsManager::GetBannerAdHeightInPixels() const {
  return bannerAd_ && !isAllowedToSkipAds_ ? bannerAd_->GetHeightInPixels() : 0;
}

void AdsManager::SetActiveBannerView(bool show) {
  if (bannerAd_) bannerAd_->SetActiveBannerView(show);
}

void AdsManager::BuyRemoveAds() {
  // Moving the pointer out empties bannerAd_ before the broadcast below, which therefore reports
  // 0. A second call finds no banner and just repeats the 0.
  if (const auto banner = std::move(bannerAd_)) {
    banner->SetActiveBannerView(false);
    banner->DestroyBanner();
  }
  BroadcastBannerHeight();
}

void AdsManager::BroadcastBannerHeight() const {
  Broadcast<ListenType::UpdateBannerViewHeight>(GetBannerAdHeightInPixels());
}

}  // namespace qf::store
