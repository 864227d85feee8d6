#pragma once

#include "engine/scene/component.h"

class b2Joint;

namespace qf::inline engine {

class RigidBody;

/// Lets its node's body turn about a point of another body. It holds while it is enabled and both bodies are there.
class HingeJoint final : public Component {
 public:
  /// Each anchor is in its own node's units.
  void Connect(RigidBody& other, Vec2 anchor, Vec2 connectedAnchor);
  /// Joins the two bodies, as they lie now, at a world point.
  void ConnectAt(RigidBody& other, Vec2 worldPoint);

  RigidBody* ConnectedBody() const { return connected_; }

 private:
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;

  void PrepareStep();
  void Break();

  b2Joint* joint_ = nullptr;
  Handle<RigidBody> own_;
  Handle<RigidBody> connected_;
  Vec2 anchor_;
  Vec2 connectedAnchor_;
};

}  // namespace qf::inline engine
