#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/scope/singleton_behaviour.h"
#include "platform/attribution.h"
#include "services/attribution/attribution_event_names.h"

namespace qf::platform {
struct AdInfo;
struct Product;
}  // namespace qf::platform

namespace qf::services {

// The attribution service's token for each of our event names.
class AttributionEvents {
 public:
  explicit AttributionEvents(std::map<std::string, std::string> events = {}) : events_(std::move(events)) {}
  // From one flat JSON object. Bad text is logged and gives an empty table.
  explicit AttributionEvents(std::string_view json);

  std::optional<std::string> GetToken(const std::string& eventName) const;

 private:
  std::map<std::string, std::string> events_;
};

// Reports installs, purchases and advert revenue for marketing. Reports do nothing until the service has been started,
// which takes an app token; they are never queued.
class ZKAttribution : public SingletonBehaviour<ZKAttribution> {
 public:
  static bool IsInited() { return Started() != nullptr; }
  // The service, once it has been started.
  static platform::Attribution* Started();

  static void TrackEvent(const std::string& eventName);
  static void TrackEvent(const platform::AttributionEvent* event);
  static void TrackEventRevenue(const std::string& eventName, const platform::Product& product);
  static void TrackAdRevenueAmount(const platform::AdInfo& impression);
  static void TrackAdRevenue(const platform::AttributionAdRevenue& revenue);

 protected:
  void Start() override;

 private:
  static std::optional<platform::AttributionEvent> MakeEvent(const std::string& eventName);

  bool isInited_ = false;
  AttributionEvents attributionEvents_;
};

}  // namespace qf::services
