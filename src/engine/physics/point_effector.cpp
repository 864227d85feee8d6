/*
 * Applies a central force and a drag to whatever visits the node's trigger. The forces don't wake
 * sleeping bodies, so changing the force, enabling or disabling has to wake them explicitly.
 */
#include "engine/physics/point_effector.h"

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"

namespace qf::inline engine {
namespace {

/// Within this distance the force fades to nothing, so that a captured body comes to rest instead of trembling.
constexpr float kCoreRadius = 0.5f;

}  // namespace

QF_COMPONENT(PointEffector);

void PointEffector::SetForce(float force, float drag) {
  force_ = force;
  drag_ = drag;
  WakeVisitors();
}

void PointEffector::Configure(const Attributes& attributes) {
  attributes.Read("force", force_);
  attributes.Read("drag", drag_);
}

void PointEffector::OnEnable() {
  area_ = Sibling<Collider>();
  PhysicsWorld::Get().effectors_.push_back(this);
  WakeVisitors();
}

void PointEffector::OnDisable() {
  std::erase(PhysicsWorld::Get().effectors_, this);
  WakeVisitors();
}

void PointEffector::Pull() {
  if (!area_) return;
  area_->RefreshVisitors();
  for (Collider* visitor : area_->visitors_) {
    b2Body& body = *visitor->body_->body_;
    const Vec2 offset = FromBox(body.GetWorldCenter()) - Position();
    // Beyond the core the push has the full strength whatever the distance; inside it shrinks:
    // 0.25 from the centre, 0.25 / 0.5 leaves half.
    const Vec2 push = offset * (force_ / std::max(Length(offset), kCoreRadius));
    body.ApplyForceToCenter(ToBox(push - FromBox(body.GetLinearVelocity()) * drag_), false);
    body.ApplyTorque(-body.GetAngularVelocity() * drag_, false);
  }
}

void PointEffector::WakeVisitors() {
  // SetForce may come before the first OnEnable, when no area is bound and there is nothing to
  // wake.
  if (area_ && area_->body_ && area_->body_->body_) area_->body_->WakeNeighbours();
}

}  // namespace qf::inline engine
