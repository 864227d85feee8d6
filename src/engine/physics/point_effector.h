#pragma once

#include "engine/scene/component.h"

namespace qf::inline engine {

class Collider;

/// While enabled, draws the bodies in its node's trigger towards the node, or pushes them away.
///
/// Attributes: force (negative attracts), drag (force against each unit of speed).
class PointEffector final : public Component {
 public:
  void SetForce(float force, float drag);

 private:
  friend class PhysicsWorld;

  void Configure(const Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override;

  void Pull();
  void WakeVisitors();

  Handle<Collider> area_;
  float force_ = 0;
  float drag_ = 0;
};

}  // namespace qf::inline engine
