#pragma once

#include "engine/scene/component.h"

class b2Body;

namespace qf::inline engine {

class Collider;

enum class BodyType { Static, Kinematic, Dynamic };

/// Gives its node to the physics world, in the shape of the node's one collider. Moving the node moves the body.
///
/// Attributes: body ("static", "kinematic", "dynamic"), simulated, mass, damping.
class RigidBody final : public Component {
 public:
  BodyType Type() const { return type_; }
  void SetType(BodyType type);

  /// A body that is not simulated stands still and touches nothing, but keeps its velocity and its joints.
  bool IsSimulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  /// Simulated, not static and not asleep.
  bool IsMoving() const;

  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  /// Degrees a second, anticlockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degrees);
  void Stop();

  /// The rate, per second, at which both velocities die away.
  void SetDamping(float damping);

  /// Acts on the centre of mass during the next step in which the body is simulated.
  void AddForce(Vec2 force) { force_ += force; }

  /// Struck something solid, at that speed. Of two dynamic bodies, one is told.
  Signal<float> Bumped;

 private:
  friend class Collider;
  friend class HingeJoint;
  friend class PhysicsWorld;
  friend class PointEffector;

  struct Pose {
    Vec2 position;
    float radians = 0;

    friend bool operator==(const Pose&, const Pose&) = default;
  };

  void Configure(const Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override;

  void PrepareStep();
  void PlaceNode(float share);
  void FollowNode();
  void RebuildShape();
  void DropShape();
  void EnsureMass();
  void WakeNeighbours();
  Pose BodyPose() const;

  b2Body* body_ = nullptr;
  BodyType type_ = BodyType::Dynamic;
  bool simulated_ = true;
  bool shapeIsStale_ = true;
  float mass_ = 1;
  float damping_ = 0;
  Vec2 force_;
  Pose beforeStep_;
  Pose shown_;
  /// The node's matrix when the two last agreed: any other means that the game has moved it.
  Affine nodeMatrix_;
  /// From the node's own units to the body's, which are not scaled.
  Affine toBody_;
};

}  // namespace qf::inline engine
