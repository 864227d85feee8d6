// AnalyticsManager's events of adverts and purchases.
#include "platform/ads.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "services/analytics/analytics_manager.h"

namespace qf::services {
namespace {

// Advert revenue is labelled with this currency without conversion, whereas purchases carry the
// product's own isoCurrencyCode.
constexpr char kAdCurrency[] = "USD";
constexpr char kIapEvent[] = "track_iap";
constexpr char kAdsEvent[] = "track_ads";

// The level goes out as text here, so level 12 is sent as "12". PurchaseParameters and
// AdParameters pass the number itself under the same key.
EventMap LevelAndMode() {
  return {{"level", std::to_string(AnalyticsManager::CurrentLevel())}, {"level_mode", AnalyticsManager::ModeName()}};
}

// Describes the impression alone, without level or mode, so one map can serve two events in
// Log_Mediation_AdRevenue.
EventMap MediationAdRevenueParameters(const platform::AdInfo& ad) {
  return {{"ad_platform", platform::Platform::Current().Ads().PlatformName()},
          {"value", ad.revenue},
          {"currency", kAdCurrency},
          {"ad_format", ad.adFormat},
          {"ad_unit_name", ad.adUnitId},
          {"ad_source", ad.networkName},
          {"precision", ad.revenuePrecision}};
}

// Puts the impression in the context of play. The network goes under ad_network here and under
// ad_source in the other two advert maps, and play_mode repeats the value of level_mode.
EventMap CostCenterAdRevenueParameters(const platform::AdInfo& ad) {
  EventMap parameters = LevelAndMode();
  parameters.Add({{"ad_platform", platform::Platform::Current().Ads().PlatformName()},
                  {"value", ad.revenue},
                  {"currency", kAdCurrency},
                  {"ad_format", ad.adFormat},
                  {"play_mode", AnalyticsManager::ModeName()},
                  {"placement", ad.placement},
                  {"ad_network", ad.networkName}});
  return parameters;
}

// Leaves out the amount and currency because LogPurchase receives them as arguments of their own.
EventMap SocialPurchaseAdRevenueParameters(const platform::AdInfo& ad) {
  EventMap parameters = LevelAndMode();
  parameters.Add({{"ad_format", ad.adFormat}, {"ad_unit_name", ad.adUnitId}, {"ad_source", ad.networkName}});
  return parameters;
}

EventMap PurchaseParameters(const IAPRequest& request, const platform::Product& product, EventParameter status) {
  return {{"screen_name", request.ScreenName},
          {"level", AnalyticsManager::CurrentLevel()},
          {"sink_name", "sink_money"},
          {"sink_value", product.localizedPrice},
          {"currency", product.isoCurrencyCode},
          {"product_id", product.id},
          std::move(status),
          {"source_name", request.SourceName},
          {"source_value", 1}};
}

// Starts with what the request knows and appends the caller's details. The details are read before
// returning, so a braced list written in the call lives long enough.
EventMap AdParameters(const AdRequest& request, std::initializer_list<EventParameter> details) {
  EventMap parameters = {
      {"screen_name", request.ScreenName}, {"level", AnalyticsManager::CurrentLevel()}, {"ad_format", request.Format}};
  parameters.Add(details);
  return parameters;
}

}  // namespace

// One impression is reported four times: as three events and as one purchase to the social sink.
// Adding up "value" over the three events counts the money three times, so an impression worth
// 0.01 would total 0.03.
void AnalyticsManager::Log_Mediation_AdRevenue(const platform::AdInfo& impression) {
  const EventMap mediation = MediationAdRevenueParameters(impression);
  LogEvent("admob_sdk", mediation);
  LogEvent("ad_revenue_sdk", CostCenterAdRevenueParameters(impression));
  LogEvent("ad_impression", mediation);
  // LogPurchase takes a float, so the cast keeps only about seven significant digits of the
  // revenue.
  social_.LogPurchase(static_cast<float>(impression.revenue), kAdCurrency,
                      SocialPurchaseAdRevenueParameters(impression));
}

// Reports the sale with a plain numeric value, separately from the track_iap events, which follow
// an offer through its statuses.
void AnalyticsManager::Log_iap_sdk(const platform::Product& product) {
  EventMap parameters = LevelAndMode();
  parameters.Add({{"value", product.localizedPrice.ToDouble()},
                  {"currency", product.isoCurrencyCode},
                  {"play_mode", ModeName()},
                  {"product_id", product.id}});
  LogEvent("iap_sdk", parameters);
}

// Sends one step of an offer; iapStatus tells the steps apart, since they share one event name.
// The items are added last, after the purchase parameters.
void AnalyticsManager::VL_Track_IAP_Offer(const IAPRequest& request, const platform::Product& product,
                                          const std::vector<Item>& items, IAPStatus iapStatus) {
  EventMap parameters = PurchaseParameters(request, product, {"iap_status", EnumName(iapStatus)});
  AddItemContentToParam(parameters, items);
  LogEvent(kIapEvent, parameters);
}

// Takes no status, because it is fixed to iap_fail. The failure's message and reason are the only
// parameters that VL_Track_IAP_Offer does not have.
void AnalyticsManager::VL_Track_IAP_Offer_Fail(const IAPRequest& request, const platform::Product& product,
                                               const std::vector<Item>& items,
                                               const platform::PurchaseFailure& failure) {
  EventMap parameters = PurchaseParameters(request, product, {"iap_status", IAPStatus::iap_fail});
  parameters.Add({{"failure_description", failure.message}, {"fail_reason", failure.reason}});
  AddItemContentToParam(parameters, items);
  LogEvent(kIapEvent, parameters);
}

// The status and reason are turned into their enum names before they are stored.
void AnalyticsManager::VL_Track_Ads(const AdRequest& request, AdsStatus status, double revenue) {
  LogEvent(kAdsEvent, AdParameters(request, {{"ad_status", EnumName(status)},
                                             {"ad_revenue", revenue},
                                             {"ad_reason", EnumName(request.AdsReason)}}));
}

// The fullest of the three failure overloads: it has both the request and the error, so the event
// can name the screen and format as well as the cause.
void AnalyticsManager::VL_Track_Ads_Failed(const AdRequest& request, AdsStatus status, const platform::AdError& error,
                                           double revenue) {
  LogEvent(kAdsEvent, AdParameters(request, {{"ad_status", status},
                                             {"ad_revenue", revenue},
                                             {"ad_reason", request.AdsReason},
                                             {"fail_reason", error.code},
                                             {"fail_message", error.message}}));
}

// For a failure that has no request to hand. The event then lacks screen_name, ad_format and
// ad_reason, and the level is added here because AdParameters is not used.
void AnalyticsManager::VL_Track_Ads_Failed(AdsStatus status, const platform::AdError& error, double revenue) {
  LogEvent(kAdsEvent, {{"level", CurrentLevel()},
                       {"ad_status", status},
                       {"ad_revenue", revenue},
                       {"fail_reason", error.code},
                       {"fail_message", error.message}});
}

// For a failure without an error object. It sends no revenue and no fail_reason or fail_message,
// so a reader of track_ads must accept that these keys can be absent.
void AnalyticsManager::VL_Track_Ads_Failed(const AdRequest& request, AdsStatus status) {
  LogEvent(kAdsEvent, AdParameters(request, {{"ad_status", status}, {"ad_reason", request.AdsReason}}));
}

}  // namespace qf::services
