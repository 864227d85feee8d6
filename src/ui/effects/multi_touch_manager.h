#pragma once

#include <deque>
#include <string>

#include "foundation/scope/singleton_behaviour.h"

namespace qf::ui {

// Shows a short effect wherever a finger comes down while a level runs.
class MultiTouchManager : public SingletonBehaviour<MultiTouchManager> {
 public:
  void ActiveVfx() { isActiveVfx_ = true; }
  void UnActiveVfx() { isActiveVfx_ = false; }

 protected:
  void Configure(const Attributes& attributes) override;
  void Start() override;
  void Update() override;

 private:
  std::string vfxPrefab_;
  int poolSize_ = 5;
  std::deque<Handle<Node>> idle_;
  bool isActiveVfx_ = false;
};

}  // namespace qf::ui
