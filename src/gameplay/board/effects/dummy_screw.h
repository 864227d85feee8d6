#pragma once

#include "engine/scene/component.h"

namespace qf::gameplay {

/// The copy of a screw that the screwdriver carries off, in the equipped skin.
class DummyScrew : public Component {
 public:
  Node& Head() const { return *head_; }
  Node& Thread() const { return *thread_; }
  /// It falls, and is destroyed after its lifetime.
  void Drop();

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Handle<Node> head_;
  Handle<Node> thread_;
  float lifeTime_ = 4;
};

}  // namespace qf::gameplay
