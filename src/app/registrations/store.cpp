/*
 * Puts the store's features in the container and ties their config records to remote keys. The ads
 * and VIP managers are components that also answer for interfaces of the ui and gameplay layers.
 */
#include "app/registrations/registrations.h"
#include "services/remote/remote_record.h"
#include "store/ad_free_hour/remove_ads_1h_service.h"
#include "store/ads/ads_config.h"
#include "store/ads/ads_manager.h"
#include "store/holiday/holiday_offer_manager.h"
#include "store/piggy/piggy_bank_config.h"
#include "store/piggy/piggy_bank_manager.h"
#include "store/sale/sale_offers_manager.h"
#include "store/shop/shop_config.h"
#include "store/vip/vip_pass_manager.h"

namespace qf::app {

void RegisterStore(Container& container) {
  using namespace store;
  using services::RemoteConfigKey;

  container.RegisterComponent<AdsManager>().As<AdsReadiness>().As<ui::BannerAdSource>();
  // Only the interstitial part of the ads record is tied to this key, not the whole AdsConfig.
  RegisterRemoteRecord(RemoteConfigKey::ad_config, AdsConfig::Shared().InterstitialAdConfig);

  container.RegisterComponent<VipPassManager>().As<VipPassStatus>().As<gameplay::PlayTimeBonus>();
  // Entry points are started together by StartEntryPoints, which the composition root calls in its
  // Start, after every layer has been registered and the container built.
  container.RegisterEntryPoint<PiggyBankManger>();
  container.RegisterEntryPoint<HolidayOfferManager>();
  container.RegisterEntryPoint<SaleOffersManager>();
  container.RegisterEntryPoint<RemoveAds1HService>();
  RegisterRemoteRecord(RemoteConfigKey::shop_config, ShopConfig::Shared());
  RegisterRemoteRecord(RemoteConfigKey::product_ids, ProductIdConfig::Shared());
  RegisterRemoteRecord(RemoteConfigKey::piggy_bank, PiggyBankConfig::Shared());
}

}  // namespace qf::app
