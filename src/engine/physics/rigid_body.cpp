/*
 * Keeps a Box2D body and its node in agreement, in both directions. PrepareStep carries a node
 * moved by the game over to the body, rebuilds a stale shape and records the starting pose;
 * PlaceNode later puts the node between that pose and the body's current one. The matrix stored
 * when they last agreed tells the two kinds of movement apart. Shapes are rebuilt lazily, through
 * a flag that PrepareStep acts on.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"

namespace qf::inline engine {
namespace {

/// Smaller changes of scale are rounding, and keep the shape.
constexpr float kScaleTolerance = 1e-3f;

b2BodyType ToBox(BodyType type) {
  return type == BodyType::Static ? b2_staticBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

}  // namespace

QF_COMPONENT(RigidBody);

void RigidBody::Configure(const Attributes& attributes) {
  type_ = attributes.Choice<BodyType>(
      "body", {{"static", BodyType::Static}, {"kinematic", BodyType::Kinematic}, {"dynamic", BodyType::Dynamic}},
      type_);
  attributes.Read("simulated", simulated_);
  attributes.Read("mass", mass_);
  attributes.Read("damping", damping_);
  if (mass_ <= 0) attributes.Fail("mass must be above 0");
}

// The body starts without a fixture. Setting the stale flag before FollowNode makes it adopt the
// node's scale, and leaves the shape to the next PrepareStep.
void RigidBody::OnEnable() {
  PhysicsWorld& world = PhysicsWorld::Get();
  b2BodyDef def;
  def.type = ToBox(type_);
  def.enabled = simulated_;
  def.linearDamping = def.angularDamping = damping_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  body_ = world.world_->CreateBody(&def);
  world.bodies_.push_back(this);
  shapeIsStale_ = true;
  FollowNode();
}

void RigidBody::OnDisable() {
  // Must precede the removal, while the contact and joint lists can still be walked.
  WakeNeighbours();
  PhysicsWorld::Get().Remove(*this);
  force_ = {};
}

void RigidBody::SetType(BodyType type) {
  // The new type is stored even without a body, for OnEnable to use.
  const bool changes = std::exchange(type_, type) != type;
  if (!body_ || !changes) return;
  FollowNode();  // It stops where it is seen, which may be a little behind the body.
  body_->SetType(ToBox(type));
  if (type != BodyType::Dynamic) force_ = {};
  // Box2D recomputes the mass from the fixtures on a change of type, so a body without fixtures
  // needs its mass again.
  EnsureMass();
}

void RigidBody::SetSimulated(bool simulated) {
  const bool changes = std::exchange(simulated_, simulated) != simulated;
  if (!body_ || !changes) return;
  // Disabling destroys the contacts, after which the bodies resting on this one could no longer be
  // found.
  WakeNeighbours();
  body_->SetEnabled(simulated);
}

bool RigidBody::IsMoving() const { return body_ && simulated_ && type_ != BodyType::Static && body_->IsAwake(); }

Vec2 RigidBody::Velocity() const { return body_ ? FromBox(body_->GetLinearVelocity()) : Vec2{}; }

void RigidBody::SetVelocity(Vec2 velocity) {
  if (body_) body_->SetLinearVelocity(ToBox(velocity));
}

float RigidBody::AngularVelocity() const { return body_ ? ToDegrees(body_->GetAngularVelocity()) : 0; }

void RigidBody::SetAngularVelocity(float degrees) {
  if (body_) body_->SetAngularVelocity(ToRadians(degrees));
}

void RigidBody::Stop() {
  SetVelocity({});
  SetAngularVelocity(0);
}

void RigidBody::SetDamping(float damping) {
  damping_ = damping;
  if (!body_) return;
  body_->SetLinearDamping(damping);
  body_->SetAngularDamping(damping);
}

void RigidBody::PrepareStep() {
  if (GetNode().WorldMatrix() != nodeMatrix_) FollowNode();
  // Comes after FollowNode, which may mark the shape stale and supplies the scale to build it
  // with.
  if (shapeIsStale_) RebuildShape();
  if (type_ == BodyType::Static) return;
  beforeStep_ = BodyPose();
  // The exchange spends the force in one step; while the body is not simulated it keeps adding up.
  if (simulated_ && force_ != Vec2{}) body_->ApplyForceToCenter(ToBox(std::exchange(force_, {})), true);
}

void RigidBody::PlaceNode(float share) {
  if (type_ == BodyType::Static || !simulated_) return;
  Node& node = GetNode();
  if (node.WorldMatrix() != nodeMatrix_) return;  // The game's move holds; the next step takes it up.
  Pose pose = BodyPose();
  // From x = 10 to x = 12, a share of 0.25 shows the node at 10.5.
  if (share < 1) {
    pose = {Lerp(beforeStep_.position, pose.position, share), Lerp(beforeStep_.radians, pose.radians, share)};
  }
  if (std::exchange(shown_, pose) == pose) return;
  node.SetPosition(pose.position);
  node.SetRotation(ToDegrees(pose.radians));
  // Read back rather than calculated: the comparison is exact, and a rounding difference would
  // pass for a move by the game.
  nodeMatrix_ = node.WorldMatrix();
}

void RigidBody::FollowNode() {
  nodeMatrix_ = GetNode().WorldMatrix();
  const float degrees = GetNode().Rotation();
  // Undoing the rotation leaves the scale. Scaled by (2, 1) and turned by 90 degrees, the axes (0,
  // 2) and (-1, 0) become (2, 0) and (0, 1).
  const Affine toBody{Rotated(nodeMatrix_.xAxis, -degrees), Rotated(nodeMatrix_.yAxis, -degrees), {}};
  if (Distance(toBody.xAxis, toBody_.xAxis) + Distance(toBody.yAxis, toBody_.yAxis) > kScaleTolerance) {
    shapeIsStale_ = true;
  }
  // Replaced only along with the shape, so that many tiny changes add up against the scale it was
  // built with and finally pass the tolerance.
  if (shapeIsStale_) toBody_ = toBody;
  WakeNeighbours();
  // Both poses jump to the new place, or PlaceNode would blend from the old one.
  beforeStep_ = shown_ = {nodeMatrix_.origin, ToRadians(degrees)};
  body_->SetTransform(ToBox(shown_.position), shown_.radians);
}

void RigidBody::RebuildShape() {
  DropShape();
  // Has to follow DropShape, which sets the flag.
  shapeIsStale_ = false;
  // A new shape moves the centre of mass, which Box2D would turn into a change of velocity.
  const b2Vec2 velocity = body_->GetLinearVelocity();
  Collider* collider = GetNode().Get<Collider>();
  if (collider && collider->IsActiveAndEnabled()) collider->Shape(*body_, toBody_, mass_);
  EnsureMass();
  body_->SetLinearVelocity(velocity);
}

void RigidBody::DropShape() {
  shapeIsStale_ = true;
  if (!body_) return;
  // Destroying fixtures destroys their contacts too, so the neighbours are woken first.
  WakeNeighbours();
  const b2Vec2 velocity = body_->GetLinearVelocity();
  while (b2Fixture* fixture = body_->GetFixtureList()) body_->DestroyFixture(fixture);
  body_->SetLinearVelocity(velocity);
}

// Gives a body without fixtures its mass at the origin, with a rotational inertia of the same
// number. With fixtures, their mass stands.
void RigidBody::EnsureMass() {
  if (body_->GetFixtureList()) return;
  const b2MassData point{mass_, {0, 0}, mass_};
  body_->SetMassData(&point);
}

// Needs a body. Box2D keeps contacts for overlapping bounds as well, so a body that is merely
// close may wake too.
void RigidBody::WakeNeighbours() {
  body_->SetAwake(true);
  for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
  for (b2JointEdge* edge = body_->GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

RigidBody::Pose RigidBody::BodyPose() const { return {FromBox(body_->GetPosition()), body_->GetAngle()}; }

}  // namespace qf::inline engine
