#pragma once

#include <optional>

#include "engine/task/actor.h"
#include "platform/ads.h"
#include "services/analytics/ad_request.h"

namespace qf::store {

class AdsManager;

inline constexpr char kNoAdsMessage[] = "No ads available!";

// A paid impression goes to analytics, then to attribution by that event's name and as revenue.
void ReportAdRevenue(const platform::AdInfo& impression, const char* attributionEvent);

// What the three full-screen formats share: one advert is kept loaded, a failed load is tried again ever more slowly,
// and everything that happens is reported.
class FullScreenAd : public Actor {
 public:
  bool IsLoaded() const;

 protected:
  // A format that analytics does not follow leaves those three names null.
  struct Format {
    platform::AdKind kind;
    const char* attributionLoaded;
    const char* attributionRevenue;
    const char* analyticsLoaded = nullptr;
    const char* analyticsLoadFailed = nullptr;
    const char* analyticsDisplayFailed = nullptr;
  };

  FullScreenAd(AdsManager& manager, const Format& format, std::string unitId);

  platform::AdEvents& Events() const;
  void Load();
  void Show();
  void TrackDisplayFailure(const platform::AdError& error, const platform::AdInfo& impression) const;
  void LogDisplayFailure(const platform::AdError& error) const;

  AdsManager& manager_;
  std::optional<services::AdRequest> currentRequest_;

 private:
  void OnLoaded();
  void OnLoadFailed(const platform::AdError& error);
  void OnDisplayed(const platform::AdInfo& impression);

  Format format_;
  std::string unitId_;
  int retryAttempt_ = 0;
};

class ZKInterstitialAd final : public FullScreenAd {
 public:
  ZKInterstitialAd(AdsManager& manager, std::string unitId);

  // `onAdClosed` is not called for an advert that the ad-free hour skips.
  void WatchAd(const services::AdRequest& request, Action onAdClosed);

 private:
  Action onAdClosed_;
};

class ZKOpenAd final : public FullScreenAd {
 public:
  ZKOpenAd(AdsManager& manager, std::string unitId);

  bool IsAdAvailable() const { return IsLoaded(); }
  // Returns whether one was ready.
  bool ShowAdIfAvailable();
};

class ZKRewardedAd final : public FullScreenAd {
 public:
  ZKRewardedAd(AdsManager& manager, std::string unitId);

  void WatchAd(const services::AdRequest& request, Action rewardedAdCallback);

 private:
  Task<> DeliverReward();

  Action rewardedCallback_;
  bool canEarnRewarded_ = false;
};

}  // namespace qf::store
