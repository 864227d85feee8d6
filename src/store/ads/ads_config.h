#pragma once

#include "foundation/records/record.h"

namespace qf::store {

// Interstitial pacing. A count is the number of moments that pass between two adverts; -1 turns its path off.
struct InterstitialAdConfig {
  int ad_start_at_level = 0;
  int win_count_show_ad = 0;
  int loose_count_show_ad = 0;
  bool showOpenAdsOnStart = false;
  bool showOpenAdsFromBackground = false;
  int timeInBackGroundCanShowAd = 0;

  std::string ToJson() const;
};
BOOST_DESCRIBE_STRUCT(InterstitialAdConfig, (),
                      (ad_start_at_level, win_count_show_ad, loose_count_show_ad, showOpenAdsOnStart,
                       showOpenAdsFromBackground, timeInBackGroundCanShowAd))

// The key and the unit ids are secrets of the advert account. Those in use come from the settings.
struct AdsConfig : ZKConfigAsset {
  std::string SdkKey;
  std::string OpenAdUnit_Android;
  std::string BannerAdUnit_Android;
  std::string InterstitialAdUnit_Android;
  std::string RewardedAdUnit_Android;
  std::string MRECAdUnit_Android;
  std::string OpenAdUnit_IOS;
  std::string BannerAdUnit_IOS;
  std::string InterstitialAdUnit_IOS;
  std::string RewardedAdUnit_IOS;
  std::string MRECAdUnit_IOS;
  std::string InstantBannerID;
  std::string InstantInterstitialID;
  std::string InstantRewardedID;
  float TimeInBackgroundCanShowAd = 0;  // seconds away that earn an app-open advert
  float TimeShowAdReplay = 0;
  bool ShowOpenAdsOnStart = false;
  bool ShowOpenAdsFromBackground = false;
  store::InterstitialAdConfig InterstitialAdConfig;
  std::vector<std::string> TestAdDeviceIds;

  static AdsConfig& Shared();
  bool CanShowAdsFromBackground() const;
  // With the secrets masked.
  std::string ToJson() const override;
  void LogInterstitialAdConfig() const;
};
BOOST_DESCRIBE_STRUCT(AdsConfig, (),
                      (SdkKey, OpenAdUnit_Android, BannerAdUnit_Android, InterstitialAdUnit_Android,
                       RewardedAdUnit_Android, MRECAdUnit_Android, OpenAdUnit_IOS, BannerAdUnit_IOS,
                       InterstitialAdUnit_IOS, RewardedAdUnit_IOS, MRECAdUnit_IOS, InstantBannerID,
                       InstantInterstitialID, InstantRewardedID, TimeInBackgroundCanShowAd, TimeShowAdReplay,
                       ShowOpenAdsOnStart, ShowOpenAdsFromBackground, InterstitialAdConfig, TestAdDeviceIds))

}  // namespace qf::store
