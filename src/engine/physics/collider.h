#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/physics/outline.h"
#include "engine/scene/component.h"

class b2Body;
struct b2FixtureDef;

namespace qf::inline engine {

class RigidBody;

/// An area of its node. With a `RigidBody` on the same node it takes part in the simulation; without one, only point
/// queries see it. Of two that meet, at least one must be dynamic.
///
/// Attributes: trigger, physicsLayer, friction, bounce.
class Collider : public Component {
 public:
  /// A trigger lets everything pass, and reports it.
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool isTrigger);

  int Layer() const { return layer_; }
  void SetLayer(int layer);

  /// Holds for both, until either is disabled.
  void IgnoreCollision(Collider& other, bool ignore = true);
  bool Ignores(const Collider& other) const;

  virtual bool Contains(Vec2 worldPoint) const = 0;
  virtual Rect WorldBounds() const = 0;

  /// Raised on a trigger when another collider, solid or not, begins to overlap it.
  Signal<Collider&> TriggerEntered;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Has the body take up the changed collider before the next step.
  void NotifyBody();
  virtual void AddFixtures(b2Body& body, b2FixtureDef def, const Affine& toBody, float mass) const = 0;

 private:
  friend class PhysicsWorld;
  friend class PointEffector;
  friend class RigidBody;

  void Shape(b2Body& body, const Affine& toBody, float mass);
  void Refilter();
  /// Brings `visitors_` up to date and returns the newcomers.
  std::span<Collider* const> RefreshVisitors();

  Handle<RigidBody> body_;
  bool isTrigger_ = false;
  int layer_ = 0;
  float friction_ = 0.3f;
  float bounce_ = 0;
  std::vector<Handle<Collider>> ignored_;
  std::vector<Handle<Collider>> visitors_;
  std::vector<Collider*> touching_;
};

/// A disc around the node's origin. Attribute: radius.
class CircleCollider final : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);

  bool Contains(Vec2 worldPoint) const override;
  Rect WorldBounds() const override;

 private:
  void Configure(const Attributes& attributes) override;
  void AddFixtures(b2Body& body, b2FixtureDef def, const Affine& toBody, float mass) const override;

  float radius_ = 0.5f;
};

/// An outline in the node's own units, convex or not. Attribute: box ("left bottom right top").
class PolygonCollider final : public Collider {
 public:
  const Outline& Points() const { return points_; }
  void SetPoints(Outline points);

  bool Contains(Vec2 worldPoint) const override;
  Rect WorldBounds() const override;

 private:
  void Configure(const Attributes& attributes) override;
  void AddFixtures(b2Body& body, b2FixtureDef def, const Affine& toBody, float mass) const override;

  Outline points_;
  Rect localBounds_;
};

}  // namespace qf::inline engine
