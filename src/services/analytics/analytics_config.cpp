/*
 * Supplies the shared analytics config: the record from Config/AnalyticsConfig, with the Android
 * attribution token taken from the platform settings.
 */
#include "services/analytics/analytics_config.h"

#include "foundation/records/record_assets.h"
#include "platform/platform.h"

namespace qf::services {
namespace {

struct ConfigWithSettings : AnalyticsConfig {
  ConfigWithSettings() : AnalyticsConfig(SharedRecord<AnalyticsConfig>("Config/AnalyticsConfig")) {
    // Replaces the record's own value, even when the setting is empty.
    Attribution_Android = platform::Platform::Current().Settings().attributionAppToken;
  }
};

}  // namespace

AnalyticsConfig& AnalyticsConfig::Shared() { return Singleton<ConfigWithSettings>(); }

}  // namespace qf::services
