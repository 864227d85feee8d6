#pragma once

#include "engine/core/object.h"
#include "platform/app_services.h"
#include "services/analytics/event_map.h"

// The analytics hub's three sinks. None of them queues: an event sent before a sink is up is lost for that sink.
namespace qf::services {

// The event analytics of the app services. It comes up with a successful dependency check.
class AppServicesTrackingEvents : public Object {
 public:
  AppServicesTrackingEvents();

  bool IsInitialized() const { return isInitialized_; }
  void Log(const std::string& name, std::vector<platform::TypedParameter> parameters) const;

 private:
  void Init(platform::DependencyStatus status);

  bool isInitialized_ = false;
};

// The second analytics service, which takes the parameters as they are.
class GameServicesTrackingEvents : public Object {
 public:
  GameServicesTrackingEvents();

  bool Initialized() const { return initialized_; }
  void Log(const std::string& name, const EventMap& parameters) const;

 private:
  bool initialized_ = false;
};

// The place of a social network's analytics. The game reports to none, so this sink discards everything.
class SocialTrackingEvents {
 public:
  void InitializeSocial() const {}
  void InitCallback() const {}
  void Log(const std::string&, const EventMap&) const {}
  void LogPurchase(float, const std::string&, const EventMap&) const {}
};

}  // namespace qf::services
