#pragma once

#include <memory>

#include "foundation/startup/scene_loader.h"
#include "foundation/time/date_time.h"
#include "services/analytics/ad_request.h"
#include "ui/layout/screen_edges.h"

namespace qf::store {

class ZKBannerAd;
class ZKInterstitialAd;
class ZKOpenAd;
class ZKRewardedAd;

// Starts the advert service, decides which formats exist in this run, paces interstitials, shows an app-open advert
// when the player comes back, and is the one way to a rewarded advert.
class AdsManager : public SingletonBehaviour<AdsManager>, public AdsReadiness, public ui::BannerAdSource {
 public:
  AdsManager();
  ~AdsManager() override;

  // `reward` runs at most once, at the end of a later frame, and only if it was earned; grant inside it and nowhere
  // else. Nothing is called when no advert is ready or the player closes it early, so never wait for it.
  void WatchRewardAds(const services::AdRequest& request, Action reward);

  // On during the ad-free hour: no banner, interstitial or app-open advert. Rewarded ones are the caller's to skip.
  bool IsAllowedToSkipAds() const { return isAllowedToSkipAds_; }
  void SetIsAllowedToSkipAds(bool allowed);

  // In canvas units; 0 without a banner.
  float GetBannerAdHeightInPixels() const;
  float BannerHeight() const override { return GetBannerAdHeightInPixels(); }
  void SetActiveBannerView(bool show);

  // The next resume comes from something of our own, such as a purchase, and shows no app-open advert.
  void SkipOpenAdFromBackground(bool skip = true) { skipOpenAdBackground_ = skip; }
  bool CanShowOpenAd() const;
  void ShowOpenAds();

  // The service has answered and this run's formats exist.
  bool IsSdkInitialized() const override { return sdkInitSuccess_; }
  Signal<> OnSdkFinishInitialized;

  // Rewards are granted at once, with no advert.
  bool NoAdsTest() const { return noAdsTest_; }

 protected:
  void Configure(const Attributes& attributes) override;
  void Awake() override;
  void Start() override;

 private:
  Task<> StartSdk();
  void OnWin();
  void OnLose(AdsReason reason);
  // Shows an interstitial when it is `due`, and otherwise counts the moment.
  void Pace(const services::AdRequest& request, bool due, int& counter);
  void OnApplicationPause(bool paused);
  void BuyRemoveAds();
  void BroadcastBannerHeight() const;

  std::unique_ptr<ZKOpenAd> openAd_;
  std::unique_ptr<ZKBannerAd> bannerAd_;
  std::unique_ptr<ZKInterstitialAd> interstitialAd_;
  std::unique_ptr<ZKRewardedAd> rewardedAd_;
  int winCount_ = 0;
  int loseCount_ = 0;
  DateTime timeGameStateChangeToBackground_;
  bool isAllowedToSkipAds_ = false;
  bool sdkInitSuccess_ = false;
  bool noAdsTest_ = false;
  bool skipOpenAdBackground_ = false;
};

}  // namespace qf::store
