/*
 * Builds the advert settings in use from the shared record, with the key and four unit ids taken
 * from the platform's settings. Text output goes through a masked copy.
 */
#include "store/ads/ads_config.h"

#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/record_assets.h"
#include "platform/platform.h"

namespace qf::store {
namespace {

struct ConfigWithSettings : AdsConfig {
  // The record is copied first and then partly overwritten; fields not set here, such as
  // MRECAdUnit_Android, keep the record's values.
  ConfigWithSettings() : AdsConfig(SharedRecord<AdsConfig>("Config/AdsConfig")) {
    const platform::Settings& settings = platform::Platform::Current().Settings();
    SdkKey = settings.adSdkKey;
    OpenAdUnit_Android = settings.openAdUnit;
    BannerAdUnit_Android = settings.bannerAdUnit;
    InterstitialAdUnit_Android = settings.interstitialAdUnit;
    RewardedAdUnit_Android = settings.rewardedAdUnit;
  }
};

}  // namespace

std::string InterstitialAdConfig::ToJson() const { return foundation::ToJson(*this); }

AdsConfig& AdsConfig::Shared() { return Singleton<ConfigWithSettings>(); }

bool AdsConfig::CanShowAdsFromBackground() const {
  return ShowOpenAdsFromBackground && !UserDataManager::Instance()->IsRemoveAds();
}

std::string AdsConfig::ToJson() const {
  AdsConfig masked = *this;
  // Walks the described fields, so a new string is masked once it is listed in the describe macro.
  // An empty string stays empty, which still shows that it was not set.
  record_detail::ForEachField<AdsConfig>(masked, []<class Field>(const char*, Field& field) {
    if constexpr (std::same_as<Field, std::string>) field = field.empty() ? "" : "***";
  });
  return foundation::ToJson(masked);
}

void AdsConfig::LogInterstitialAdConfig() const { log::Info("{}", InterstitialAdConfig.ToJson()); }

}  // namespace qf::store
