#pragma once

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "foundation/scope/oru_behaviour.h"

namespace qf::inline foundation {

// The base of a scene manager T: the first to wake is the instance, and a later one removes itself.
// An override of `Awake` calls `SingletonBehaviour::Awake()` first.
template <class T>
class SingletonBehaviour : public OruBehaviour {
 public:
  // Searches the scene for a manager that has not woken yet. With none it logs an error and gives null.
  static T* Instance() {
    if (!instance_) instance_ = Scene::FindActive<T>();
    if (!instance_) log::Error("No {} Singleton Instance.", TypeName<T>());
    return instance_;
  }

  // Never searches.
  static bool HasInstance() { return instance_.Get() != nullptr; }

  bool IsInitedSingleton() const { return isInitedSingleton_; }

  void Init(bool force = false) {
    if (isInitedSingleton_ && !force) return;
    OnInited();
    isInitedSingleton_ = true;
  }

 protected:
  void Awake() override {
    OruBehaviour::Awake();
    CheckInstance();
  }

  virtual void OnInited() {}

  bool CheckInstance() {
    T* self = static_cast<T*>(this);
    if (!instance_) instance_ = self;
    if (instance_.Get() == self) return true;
    SetEnabled(false);
    DestroyComponent();
    return false;
  }

 private:
  static inline Handle<T> instance_;
  bool isInitedSingleton_ = false;
};

}  // namespace qf::inline foundation
