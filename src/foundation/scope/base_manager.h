#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "foundation/scope/oru_behaviour.h"

namespace qf::inline foundation {

// The base of a manager T that makes itself on first use and outlives scene loads. One that a scene places sets
// alreadyCreated="true", and canDestroy="true" if it is to end with that scene.
template <class T>
class BaseManager : public OruBehaviour {
 public:
  static T* Instance() {
    if (!instance_) instance_ = Scene::FindActive<T>();
    if (!instance_) {
      Node& holder = Scene::World().CreateChild(std::string(TypeName<T>()), false);
      holder.KeepAcrossScenes();
      instance_ = holder.Add<T>();
      holder.SetActive(true);
    }
    return instance_;
  }

  bool IsInited() const { return isInited_; }

  void Init(bool canDestroy, bool forceInit = false) {
    if (isInited_ && !forceInit) return;
    isCanDestroy_ = canDestroy;
    OnInited();
    if (!canDestroy) GetNode().KeepAcrossScenes();
    isInited_ = true;
  }

 protected:
  void Configure(const Attributes& attributes) override {
    attributes.Read("alreadyCreated", alreadyCreated_);
    attributes.Read("canDestroy", isCanDestroy_);
  }

  void Awake() override {
    OruBehaviour::Awake();
    if (!alreadyCreated_) return;
    if (instance_ && instance_.Get() != this) {
      log::Warning("[Singleton] Instance already created: {}", instance_->GetNode().Name());
      GetNode().Destroy();
      return;
    }
    instance_ = static_cast<T*>(this);
    Init(isCanDestroy_, true);
  }

  virtual void OnInited() {}

 private:
  static inline Handle<T> instance_;
  bool alreadyCreated_ = false;
  bool isCanDestroy_ = false;
  bool isInited_ = false;
};

}  // namespace qf::inline foundation
