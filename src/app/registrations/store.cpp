#include "app/registrations/registrations.h"
#include "services/remote/remote_record.h"
#include "store/ads/ads_config.h"
#include "store/ads/ads_manager.h"

namespace qf::app {

void RegisterStore(Container& container) {
  using namespace store;
  using services::RemoteConfigKey;

  container.RegisterComponent<AdsManager>().As<AdsReadiness>().As<ui::BannerAdSource>();
  RegisterRemoteRecord(RemoteConfigKey::ad_config, AdsConfig::Shared().InterstitialAdConfig);
}

}  // namespace qf::app
