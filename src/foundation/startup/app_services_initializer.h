#pragma once

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "engine/task/actor.h"
#include "platform/app_services.h"

namespace qf::inline foundation {

// The start-up check that analytics and remote configuration wait for.
class AppServicesInitializer : public Actor {
 public:
  static AppServicesInitializer& Get() { return Singleton<AppServicesInitializer>(); }

  void CheckDependencies();

  // The check has ended, one way or the other.
  bool IsChecked() const { return isChecked_; }
  // Only after a successful check.
  bool IsInitialized() const { return isInitialized_; }
  platform::DependencyStatus DependencyStatus() const { return status_; }

  // Raised once, with success or failure. A service that finds `IsInitialized` set goes ahead without it.
  Signal<platform::DependencyStatus> DependenciesChecked;

 private:
  Task<> Check();

  platform::DependencyStatus status_ = platform::DependencyStatus::UnavailableOther;
  bool isChecked_ = false;
  bool isInitialized_ = false;
};

}  // namespace qf::inline foundation
