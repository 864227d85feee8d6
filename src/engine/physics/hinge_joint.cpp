/*
 * Keeps a hinge's description apart from its Box2D joint. Connect records the bodies and anchors,
 * and PrepareStep, which the world calls at every step, makes the joint as soon as both bodies
 * exist in Box2D.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"

namespace qf::inline engine {

QF_COMPONENT(HingeJoint);

void HingeJoint::Connect(RigidBody& other, Vec2 anchor, Vec2 connectedAnchor) {
  Break();
  own_ = Sibling<RigidBody>();
  connected_ = other;
  anchor_ = anchor;
  connectedAnchor_ = connectedAnchor;
}

void HingeJoint::ConnectAt(RigidBody& other, Vec2 worldPoint) {
  Connect(other, GetNode().ToLocal(worldPoint), other.GetNode().ToLocal(worldPoint));
}

void HingeJoint::OnEnable() { PhysicsWorld::Get().hinges_.push_back(this); }

void HingeJoint::OnDisable() {
  Break();
  std::erase(PhysicsWorld::Get().hinges_, this);
}

void HingeJoint::PrepareStep() {
  // joint_ is also cleared when Box2D destroys the joint along with a body, so a body that is
  // built anew gets its hinge back here.
  if (joint_ || !own_ || !connected_ || !own_->body_ || !connected_->body_ || own_->body_ == connected_->body_) return;
  b2RevoluteJointDef def;
  def.bodyA = connected_->body_;
  def.bodyB = own_->body_;
  def.localAnchorA = ToBox(connected_->toBody_.Point(connectedAnchor_));
  def.localAnchorB = ToBox(own_->toBody_.Point(anchor_));
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  joint_ = PhysicsWorld::Get().world_->CreateJoint(&def);
  def.bodyB->SetAwake(true);
}

void HingeJoint::Break() {
  if (joint_) PhysicsWorld::Get().world_->DestroyJoint(std::exchange(joint_, nullptr));
}

}  // namespace qf::inline engine
