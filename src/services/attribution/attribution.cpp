/*
 * Starts the attribution service and turns the game's event names, purchases and advert revenue
 * into its reports. Start reads the app token and the table of event tokens, and only then marks
 * the component as ready. Reports reach the service through Started(), which gives null until that
 * point, so earlier ones are dropped.
 */
#include "services/attribution/attribution.h"

#include "foundation/records/build_config.h"
#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"
#include "platform/ads.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "services/analytics/analytics_config.h"

namespace qf::services {
namespace {

using platform::Platform;

constexpr int kConsentWaitingSeconds = 30;

std::string EventTableText() {
  // Tokens from the platform settings win; the bundled resource is read only when they are empty.
  const std::string& fromSettings = Platform::Current().Settings().attributionEventTokens;
  return fromSettings.empty() ? FindJsonResource(TextResourcePath::ATTRIBUTION_EVENTS).value_or("") : fromSettings;
}

}  // namespace

AttributionEvents::AttributionEvents(std::string_view json) {
  try {
    ReadRecord(json, events_);
  } catch (const JsonError&) {
    // The parser's own message would quote the tokens.
    log::Error("The attribution event table is not a JSON object of texts");
  }
}

std::optional<std::string> AttributionEvents::GetToken(const std::string& eventName) const {
  const auto found = events_.find(eventName);
  return found == events_.end() ? std::nullopt : std::optional(found->second);
}

QF_COMPONENT(ZKAttribution);

void ZKAttribution::Start() {
  using enum platform::AttributionEnvironment;
  const std::string& appToken = AnalyticsConfig::Shared().Attribution_Android;
  // Without an app token isInited_ stays false, and every report of this class does nothing.
  if (appToken.empty()) return;
  attributionEvents_ = AttributionEvents(EventTableText());
  Platform::Current().Attribution().Start(
      {appToken, BuildConfig::Shared().IsRelease ? Production : Sandbox, kConsentWaitingSeconds});
  // Set last, so Started() does not hand out the service before its Start call has been made.
  isInited_ = true;
}

platform::Attribution* ZKAttribution::Started() {
  // HasInstance() is asked first, so Instance() is used only when there is one.
  return HasInstance() && Instance()->isInited_ ? &Platform::Current().Attribution() : nullptr;
}

std::optional<platform::AttributionEvent> ZKAttribution::MakeEvent(const std::string& eventName) {
  if (!IsInited()) return std::nullopt;
  std::string token = Instance()->attributionEvents_.GetToken(eventName).value_or("");
  // A name missing from the table and a name with an empty token are treated alike: no event is
  // made.
  if (token.empty()) return std::nullopt;
  return platform::AttributionEvent{std::move(token)};
}

void ZKAttribution::TrackEvent(const std::string& eventName) {
  // An event without a token is skipped here, without the log line of the pointer overload.
  if (const auto event = MakeEvent(eventName)) TrackEvent(&*event);
}

void ZKAttribution::TrackEvent(const platform::AttributionEvent* event) {
  if (!event) return log::Info("Attribution: the event to track is missing");
  if (auto* service = Started()) service->TrackEvent(*event);
}

void ZKAttribution::TrackEventRevenue(const std::string& eventName, const platform::Product& product) {
  // The name needs a token of its own, or the purchase is not reported. Price, currency, product
  // and transaction are then added to the same event.
  auto event = MakeEvent(eventName);
  if (!event) return;
  event->revenue = platform::Revenue{product.localizedPrice.ToDouble(), product.isoCurrencyCode};
  event->productId = product.id;
  event->transactionId = product.transactionId;
  TrackEvent(&*event);
}

void ZKAttribution::TrackAdRevenueAmount(const platform::AdInfo& impression) {
  // Avoids gathering the advert data for nothing; TrackAdRevenue checks again because it can also
  // be called directly.
  if (!IsInited()) return;
  TrackAdRevenue({.source = std::string(Platform::Current().Ads().PlatformName()),
                  .revenue = {impression.revenue, "USD"},
                  .network = impression.networkName,
                  .unit = impression.adUnitId,
                  .placement = impression.placement});
}

void ZKAttribution::TrackAdRevenue(const platform::AttributionAdRevenue& revenue) {
  if (auto* service = Started()) service->TrackAdRevenue(revenue);
}

}  // namespace qf::services
