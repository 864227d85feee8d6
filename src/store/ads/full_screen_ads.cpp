/*
 * Keeps one advert of each full-screen kind loaded, shows it on request and reports what became of
 * it. The shared base loads at construction, again after an advert is hidden or fails to display,
 * and after a growing delay when loading fails. WatchAd stores the request and the callback, and
 * later platform events use them. The interstitial runs its callback on closing, the rewarded
 * advert when a reward is received.
 */
#include "store/ads/full_screen_ads.h"

#include <algorithm>

#include "platform/platform.h"
#include "services/analytics/analytics_manager.h"
#include "services/attribution/attribution.h"
#include "store/ads/ads_manager.h"
#include "ui/ui_manager.h"

namespace qf::store {
namespace {

using platform::AdError;
using platform::AdInfo;
using platform::AdKind;
using namespace services;

// Retries wait 2, 4, ... seconds, up to 2 to this power.
constexpr int kLongestRetryExponent = 6;

platform::Ads& Sdk() { return platform::Platform::Current().Ads(); }
AnalyticsManager& Analytics() { return *AnalyticsManager::Instance(); }

void LogError(const char* event, const AdError& error) {
  Analytics().LogEvent(
      event, {{EventParameters::error_message, error.message}, {EventParameters::error_code, EnumName(error.code)}});
}

AdsStatus StatusOf(const AdError& loadError) {
  using enum platform::AdErrorCode;
  // These three codes count as having no internet; other load errors become ads_fail.
  const bool network =
      loadError.code == NoNetwork || loadError.code == NetworkTimeout || loadError.code == NetworkError;
  return network ? AdsStatus::ads_load_no_internet : AdsStatus::ads_fail;
}

}  // namespace

void ReportAdRevenue(const AdInfo& impression, const char* attributionEvent) {
  Analytics().Log_Mediation_AdRevenue(impression);
  ZKAttribution::TrackEvent(attributionEvent);
  ZKAttribution::TrackAdRevenueAmount(impression);
}

FullScreenAd::FullScreenAd(AdsManager& manager, const Format& format, std::string unitId)
    : manager_(manager), format_(format), unitId_(std::move(unitId)) {
  // The events belong to the advert kind and not to the unit id, so two objects of one kind would
  // both react to each event.
  platform::AdEvents& events = Events();
  events.Loaded.Connect(this, &FullScreenAd::OnLoaded);
  events.LoadFailed.Connect(this, &FullScreenAd::OnLoadFailed);
  events.Displayed.Connect(this, &FullScreenAd::OnDisplayed);
  events.Hidden.Connect(this, &FullScreenAd::Load);
  events.DisplayFailed.Connect(this, [this](const AdError&, const AdInfo&) { Load(); });
  events.RevenuePaid.Connect(this, [this](const AdInfo& ad) { ReportAdRevenue(ad, format_.attributionRevenue); });
  Load();
}

platform::AdEvents& FullScreenAd::Events() const { return Sdk().Events(format_.kind); }
bool FullScreenAd::IsLoaded() const { return Sdk().IsReady(format_.kind); }
void FullScreenAd::Load() { Sdk().Load(format_.kind, unitId_); }
void FullScreenAd::Show() { Sdk().Show(format_.kind); }

void FullScreenAd::OnLoaded() {
  // The next failure then starts again at the shortest delay and is tracked again.
  retryAttempt_ = 0;
  // The app-open format gives no analytics names, hence the test for null.
  if (format_.analyticsLoaded) Analytics().LogEvent(format_.analyticsLoaded);
  ZKAttribution::TrackEvent(format_.attributionLoaded);
}

void FullScreenAd::OnLoadFailed(const AdError& error) {
  ++retryAttempt_;
  // The first failure waits 1 << 1 = 2 seconds, the second 4, and the sixth and later ones 64. It
  // is scheduled before the return below, so formats without analytics names retry too.
  After(1 << std::min(retryAttempt_, kLongestRetryExponent), [this] { Load(); });
  if (!format_.analyticsLoadFailed) return;
  LogError(format_.analyticsLoadFailed, error);
  // Tracks the first failure of a row, so a long time offline does not send one report per retry.
  if (retryAttempt_ == 1) Analytics().VL_Track_Ads_Failed(StatusOf(error), error, 0);
}

void FullScreenAd::OnDisplayed(const AdInfo& impression) {
  // An app-open advert stores no request, so its display is not tracked here.
  if (currentRequest_) Analytics().VL_Track_Ads(*currentRequest_, AdsStatus::ads_success, impression.revenue);
}

void FullScreenAd::TrackDisplayFailure(const AdError& error, const AdInfo& impression) const {
  if (currentRequest_)
    Analytics().VL_Track_Ads_Failed(*currentRequest_, AdsStatus::ads_fail, error, impression.revenue);
}

void FullScreenAd::LogDisplayFailure(const AdError& error) const { LogError(format_.analyticsDisplayFailed, error); }

ZKInterstitialAd::ZKInterstitialAd(AdsManager& manager, std::string unitId)
    : FullScreenAd(manager,
                   {AdKind::Interstitial, AttributionEventNames::ad_interstitial_request,
                    AttributionEventNames::ad_interstitial_revenue, EventNames::ad_interstitial_request,
                    EventNames::ad_interstitial_load_fail, EventNames::ad_interstitial_display_fail},
                   std::move(unitId)) {
  Events().DisplayFailed.Connect(this, [this](const AdError& error, const AdInfo& impression) {
    LogDisplayFailure(error);
    TrackDisplayFailure(error, impression);
  });
  // The manager's callback zeroes its pacing counter, so the count starts over when the advert
  // closes.
  Events().Hidden.Connect(this, [this] {
    if (onAdClosed_) onAdClosed_();
  });
}

void ZKInterstitialAd::WatchAd(const AdRequest& request, Action onAdClosed) {
  currentRequest_ = request;
  Analytics().VL_Track_Ads(request, AdsStatus::ads_start, 0);
  UserDataManager& user = *UserDataManager::Instance();
  // Counted before the test for a loaded advert, so this is the number of requests, not of adverts
  // seen. The user properties are set after the new count is stored.
  user.SetInterCount(user.InterCount() + 1);
  Analytics().SetUserProperties();

  if (!IsLoaded()) {
    ui::ShowToast("Interstitial ads not ready");
    Analytics().VL_Track_Ads_Failed(request, AdsStatus::ads_not_loaded);
    return;
  }
  // Coming back from the advert can look like a return from the background; without this an
  // app-open advert could follow straight after.
  manager_.SkipOpenAdFromBackground();
  onAdClosed_ = std::move(onAdClosed);
  // During the ad-free hour nothing is shown, and this request leaves the pacing counter as it
  // was.
  if (!manager_.IsAllowedToSkipAds()) Show();
}

ZKOpenAd::ZKOpenAd(AdsManager& manager, std::string unitId)
    : FullScreenAd(manager,
                   {AdKind::AppOpen, AttributionEventNames::ad_open_request, AttributionEventNames::ad_open_revenue},
                   std::move(unitId)) {}

bool ZKOpenAd::ShowAdIfAvailable() {
  if (!IsLoaded()) {
    // Asks for an advert for a later occasion; the present one passes without any.
    Load();
    return false;
  }
  manager_.SkipOpenAdFromBackground();
  if (!manager_.IsAllowedToSkipAds()) Show();
  // True means that an advert was loaded; during the ad-free hour it was not shown.
  return true;
}

ZKRewardedAd::ZKRewardedAd(AdsManager& manager, std::string unitId)
    : FullScreenAd(
          manager,
          {AdKind::Rewarded, AttributionEventNames::ad_rewarded_request, AttributionEventNames::ad_rewarded_revenue,
           EventNames::ad_reward_request, EventNames::ad_rewarded_load_fail, EventNames::ad_rewarded_display_fail},
          std::move(unitId)) {
  Events().DisplayFailed.Connect(this, [this](const AdError& error, const AdInfo& impression) {
    TrackDisplayFailure(error, impression);
    LogDisplayFailure(error);
  });
  Events().RewardReceived.Connect(this, [this] {
    // Run as a task because delivery waits for the end of the frame.
    Run(DeliverReward());
    ZKAttribution::TrackEvent(AttributionEventNames::ad_did_earn_reward);
  });
}

void ZKRewardedAd::WatchAd(const AdRequest& request, Action rewardedAdCallback) {
  currentRequest_ = request;
  if (manager_.NoAdsTest()) {
    // In test mode the reward runs inside this call, before it returns.
    if (rewardedAdCallback) rewardedAdCallback();
    return;
  }
  if (!IsLoaded()) {
    Analytics().VL_Track_Ads_Failed(request, AdsStatus::ads_not_loaded);
    ui::ShowToast(kNoAdsMessage);
    return;
  }
  manager_.SkipOpenAdFromBackground();
  // Replaces the callback of an earlier advert that was closed without a reward, so that one can
  // no longer run.
  rewardedCallback_ = std::move(rewardedAdCallback);
  Show();
  // Arming after Show is early enough, because DeliverReward looks at the flag at the end of the
  // frame.
  canEarnRewarded_ = true;
}

// Disarmed first, because the callback may ask for the next advert.
Task<> ZKRewardedAd::DeliverReward() {
  co_await EndOfFrame();
  // If the reward event comes twice for one advert, the second delivery finds false and grants
  // nothing.
  if (!std::exchange(canEarnRewarded_, false)) co_return;
  // Taken out of the member before it runs, so a WatchAd call inside the reward can store its own
  // callback there.
  if (const Action reward = std::exchange(rewardedCallback_, nullptr)) reward();
}

}  // namespace qf::store
