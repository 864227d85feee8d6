/*
 * Brings up the two working analytics sinks and passes events to them. Each starts from its
 * constructor, becomes ready through a callback or signal, and until then drops what Log is given:
 * the first sink silently, the second with an error in the log.
 */
#include "services/analytics/tracking_events.h"

#include "engine/core/log.h"
#include "foundation/bus/event_bus.h"
#include "foundation/startup/app_services_initializer.h"
#include "platform/platform.h"

namespace qf::services {

using platform::Platform;

AppServicesTrackingEvents::AppServicesTrackingEvents() {
  auto& check = AppServicesInitializer::Get();
  // A check that has already finished is read directly; otherwise Init runs when its signal
  // arrives.
  if (check.IsInitialized()) {
    Init(check.DependencyStatus());
  } else {
    check.DependenciesChecked.Connect(this, &AppServicesTrackingEvents::Init);
  }
}

void AppServicesTrackingEvents::Init(platform::DependencyStatus status) {
  isInitialized_ = status == platform::DependencyStatus::Available;
  // Any status but Available leaves collection off and Log doing nothing.
  if (!isInitialized_) return;
  auto& analytics = Platform::Current().EventAnalytics();
  analytics.EnableCollection();
  analytics.GetInstanceId().Then(this,
                                 [](const std::string& id) { Broadcast<ListenType::GetAnalyticsInstanceId>(id); });
}

void AppServicesTrackingEvents::Log(const std::string& name, std::vector<platform::TypedParameter> parameters) const {
  if (isInitialized_) Platform::Current().EventAnalytics().LogEvent(name, std::move(parameters));
}

GameServicesTrackingEvents::GameServicesTrackingEvents() {
  Platform::Current().CustomAnalytics().Initialize().Then(this, [this](bool up) {
    if (!up) return log::Error("GameServicesTrackingEvents: the service did not start");
    Platform::Current().CustomAnalytics().StartDataCollection();
    // Set after collection has started, so Log records nothing before that.
    initialized_ = true;
  });
}

void GameServicesTrackingEvents::Log(const std::string& name, const EventMap& parameters) const {
  if (!initialized_) return log::Error("GameServicesTrackingEvents Initialized: False");
  Platform::Current().CustomAnalytics().RecordEvent(name, parameters.Entries());
}

}  // namespace qf::services
