/*
 * Starts the platform's dependency check as a task, waits for the reply across frames, then
 * records and announces the result.
 */
#include "foundation/startup/app_services_initializer.h"

#include "engine/core/log.h"
#include "platform/platform.h"

namespace qf::inline foundation {

void AppServicesInitializer::CheckDependencies() { Run(Check()); }

Task<> AppServicesInitializer::Check() {
  const auto reply = platform::Platform::Current().AppServices().CheckDependencies();
  co_await Until([&reply] { return reply.Ready(); });
  // All three fields are set before the signal, so its subscribers read the final state.
  status_ = reply.Get();
  isChecked_ = true;
  isInitialized_ = status_ == platform::DependencyStatus::Available;
  if (!isInitialized_) log::Error("DependencyStatus err: {}", NameOf(status_));
  DependenciesChecked(status_);
}

}  // namespace qf::inline foundation
