/*
 * Runs the queued build and start steps, and finds what stands behind a type by its key, refusing
 * circular requests.
 */
#include "foundation/scope/container.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace qf::inline foundation {
namespace {

void RunEach(std::vector<std::function<void()>>& steps) {
  // The list is emptied before the first step runs, so a step that queues another does not change
  // the vector being walked.
  for (const auto& step : std::exchange(steps, {})) log::Guarded("Container", step);
}

}  // namespace

void Container::Build() { RunEach(buildSteps_); }

void Container::StartEntryPoints() { RunEach(startSteps_); }

void Container::Clear() {
  // Providers go first: a service that asks the container while being destroyed gets null, not an
  // object already gone.
  providers_.clear();
  buildSteps_.clear();
  startSteps_.clear();
  while (!services_.empty()) services_.pop_back();
}

void Container::FailUnresolved(std::string_view type) {
  throw std::logic_error(fmt::format("{} is not registered in the container, or not in the scene", type));
}

void* Container::FindByKey(const void* key) {
  const auto found = providers_.find(key);
  if (found == providers_.end()) return nullptr;
  Provider& provider = found->second;
  if (provider.busy) throw std::logic_error(fmt::format("{} is asked for while it is being made", provider.type));

  // Clears the flag even when the provider throws, so a later request can try again.
  struct Busy {
    explicit Busy(bool& busy) : flag(busy) { flag = true; }
    ~Busy() { flag = false; }
    bool& flag;
  } const busy(provider.busy);
  return provider.get();
}

}  // namespace qf::inline foundation
