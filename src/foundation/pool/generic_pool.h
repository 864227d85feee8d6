#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace qf::inline foundation {

// A pool of one template whose root has the component T. A named subclass makes it available to templates, with the
// attributes `prefab` and `maxCapacity`. Copies are made under the pool's node.
template <class T>
class GenericPool : public Component {
 public:
  // An active copy; null when the template cannot be built.
  T* Get() {
    std::erase_if(stored_, [](const Handle<T>& copy) { return !copy; });
    T* copy = stored_.empty() ? OnCreateInstance() : stored_.back().Get();
    if (!stored_.empty()) stored_.pop_back();
    if (copy) OnGetInstanceFromPool(*copy);
    return copy;
  }

  // Ends the copy's tasks, tweens and bus registrations.
  void Release(T& copy) {
    if (std::ranges::any_of(stored_, [&](const Handle<T>& stored) { return stored.Get() == &copy; })) {
      log::Error("A {} was returned to its pool twice", TypeName<T>());
      return;
    }
    OnReleaseInstanceToPool(copy);
    copy.GetNode().EndActivities();
    if (CountInactive() < maxCapacity_) {
      stored_.emplace_back(copy);
    } else {
      OnDestroyInstance(copy);
    }
  }

  // Destroys the stored copies.
  void Clear() {
    for (const Handle<T>& copy : std::exchange(stored_, {})) {
      if (copy) OnDestroyInstance(*copy);
    }
  }

  int CountInactive() const { return static_cast<int>(stored_.size()); }

 protected:
  void Configure(const Attributes& attributes) override {
    prefab_ = attributes.Required("prefab");
    attributes.Read("maxCapacity", maxCapacity_);
  }

  virtual T* OnCreateInstance() { return Instantiate<T>(prefab_, GetNode(), Activation::Inactive); }
  virtual void OnGetInstanceFromPool(T& copy) { copy.GetNode().SetActive(true); }
  virtual void OnReleaseInstanceToPool(T& copy) { copy.GetNode().SetActive(false); }
  virtual void OnDestroyInstance(T& copy) { copy.GetNode().Destroy(); }

 private:
  std::string prefab_;
  int maxCapacity_ = 500;
  std::vector<Handle<T>> stored_;
};

}  // namespace qf::inline foundation
