/*
 * Moves a component through its life by comparing what it was last told with the present state.
 * RefreshState wakes it once and then reports changes of activity; ShutDown closes whatever was
 * opened and blocks further refreshes. Hooks called here go through Call, which logs a standard
 * exception and lets the rest carry on.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace qf::inline engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before waking, the flag is just stored; the first RefreshState reads it.
  if (awake_) RefreshState();
}

void Component::DestroyComponent() {
  SetEnabled(false);
  Scene::Current().doomedComponents_.emplace_back(this);
}

void Component::FailMissing(std::string_view type, std::string_view path) const {
  const std::string message = fmt::format("\"{}\" has no {} \"{}\"", node_->Name(), type, path);
  if (node_->Source()) node_->Source()->Fail(message);
  throw TemplateError(message);
}

void Component::RefreshStates(std::vector<Handle<Component>>& components) {
  const auto wakesEarlier = [](const Component* a, const Component* b) { return a->WakeOrder() < b->WakeOrder(); };
  if (!std::is_sorted(components.begin(), components.end(), wakesEarlier)) {
    // Stable, so that equal numbers stay in the order in which they were collected.
    std::stable_sort(components.begin(), components.end(), wakesEarlier);
  }
  for (Component* component : components) {
    // A hook that ran earlier in this loop may have destroyed it.
    if (component) component->RefreshState();
  }
}

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& exception) {
    log::Fault(node_->Path(), exception);
  }
}

// Compares what the component was last told with what is true now, so it is safe to call from within any hook.
void Component::RefreshState() {
  if (shutDown_) return;
  if (!awake_) {
    if (!node_->IsActive()) return;
    awake_ = true;
    Call(&Component::Awake);
  }
  if (live_ == IsActiveAndEnabled()) return;
  // Flipped before the hook runs, so that a refresh from inside it doesn't report the same change
  // twice.
  live_ = !live_;
  if (live_ && !listed_ && (!started_ || wantsUpdate_ || wantsLateUpdate_)) {
    listed_ = true;
    Scene& scene = Scene::Current();
    (started_ ? scene.updating_ : scene.starting_).emplace_back(this);
  }
  Call(live_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::ShutDown() {
  if (std::exchange(shutDown_, true)) return;
  if (std::exchange(live_, false)) Call(&Component::OnDisable);
  if (awake_) Call(&Component::OnDestroy);
  EndActivities();
}

}  // namespace qf::inline engine
