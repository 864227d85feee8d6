#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/reply.h"

namespace qf::platform {

enum class AttributionEnvironment { Sandbox, Production };

struct AttributionConfig {
  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
  int consentWaitingSeconds = 0;
};

struct Revenue {
  double amount = 0;
  std::string currency;
};

struct AttributionEvent {
  std::string token;
  std::optional<Revenue> revenue;
  std::string productId;
  std::string transactionId;
};

struct AttributionAdRevenue {
  std::string source;
  Revenue revenue;
  std::string network;
  std::string unit;
  std::string placement;
};

using AttributionFields = std::map<std::string, std::string>;

// Whom a parameter that goes with every event is meant for.
enum class GlobalParameterKind { Partner, Callback };

enum class AttributionFact { Adid, Attribution, GoogleAdId, AmazonAdId, SdkVersion, LastDeeplink };

// Measures installs, purchases and advert revenue for marketing.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void Start(const AttributionConfig& config) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
  virtual void TrackSubscription(const AttributionFields& subscription) = 0;
  virtual void TrackThirdPartySharing(bool allowed) = 0;
  virtual void TrackMeasurementConsent(bool given) = 0;

  virtual void SetEnabled(bool enabled) = 0;
  virtual Reply<bool> IsEnabled() = 0;
  // Reports made while offline are held until the mode ends.
  virtual void SetOffline(bool offline) = 0;
  virtual void SetPushToken(const std::string& token) = 0;
  virtual void SetTestOptions(const AttributionFields& options) = 0;
  // Erases what was recorded and stops recording.
  virtual void ForgetMe() = 0;
  // Answers with the address that the link leads to.
  virtual Reply<std::string> ProcessDeeplink(const std::string& link) = 0;

  virtual void AddGlobalParameter(GlobalParameterKind kind, const std::string& key, const std::string& value) = 0;
  virtual void RemoveGlobalParameter(GlobalParameterKind kind, const std::string& key) = 0;
  virtual void RemoveGlobalParameters(GlobalParameterKind kind) = 0;

  // Empty when the device does not know it.
  virtual Reply<std::string> Get(AttributionFact fact) = 0;
};

}  // namespace qf::platform
