/*
 * Runs the Box2D world in fixed steps against a varying frame time and turns contacts into
 * signals. Each step prepares the bodies before the hinges, as a hinge can be made only between
 * existing Box2D bodies, then applies effectors and simulates. Bumps are merely noted while Box2D
 * is stepping, when it allows no bodies to be made or destroyed; handlers run after that, from
 * RaiseSignals. Tick finally places the nodes by the share of the last step that has passed.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/box2d_bridge.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/point_effector.h"

namespace qf::inline engine {
namespace {

constexpr Vec2 kEarthGravity{0, -9.81f};
/// Above Box2D's usual 8 and 3, so that a row of hinged links holds a weight without stretching.
constexpr int kVelocityIterations = 10;
constexpr int kPositionIterations = 5;
// Short steps take the place of continuous collision, whose solver ignores joints and so tears plates off their screws.
// In one of them the fastest plate moves a third of its thickness.
constexpr int kSubSteps = 2;
/// Frame times do not add up exactly; without this, a frame of one step could take two.
constexpr double kClockTolerance = 1e-5;

}  // namespace

class PhysicsWorld::Callbacks final : public b2ContactFilter, public b2ContactListener, public b2DestructionListener {
 public:
  explicit Callbacks(PhysicsWorld& world) : world_(world) {}

  bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override {
    const Collider& a = OwnerOf(*fixtureA);
    const Collider& b = OwnerOf(*fixtureB);
    return world_.LayersCollide(a.Layer(), b.Layer()) && !a.Ignores(b);
  }

  void BeginContact(b2Contact* contact) override {
    if (contact->GetManifold()->pointCount == 0) return;  // A trigger.
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    b2Body& a = *contact->GetFixtureA()->GetBody();
    b2Body& b = *contact->GetFixtureB()->GetBody();
    const b2Vec2 point = manifold.points[0];
    // The normal points from A to B, so a positive speed means approach: A moving at 3 towards B,
    // which retreats at 1, gives 2.
    const float speed =
        b2Dot(a.GetLinearVelocityFromWorldPoint(point) - b.GetLinearVelocityFromWorldPoint(point), manifold.normal);
    if (speed > 0) world_.bumps_.push_back({OwnerOf(a.GetType() == b2_dynamicBody ? a : b), speed});
  }

  void SayGoodbye(b2Joint* joint) override {
    // Box2D destroys a body's joints with it. Without this, Break would destroy the joint a second
    // time.
    reinterpret_cast<HingeJoint*>(joint->GetUserData().pointer)->joint_ = nullptr;
  }
  void SayGoodbye(b2Fixture*) override {}

 private:
  PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld() : System(Phase::Physics), callbacks_(std::make_unique<Callbacks>(*this)) {
  StartAfresh(kEarthGravity);
  const int standard = Layer("Default");
  SetLayersCollide(standard, standard);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::StartAfresh(Vec2 gravity) {
  world_ = std::make_unique<b2World>(ToBox(gravity));
  world_->SetContactFilter(callbacks_.get());
  world_->SetContinuousPhysics(false);
  // Forces set before a step must act in each of its sub-steps; Step clears them afterwards.
  world_->SetAutoClearForces(false);
  world_->SetContactListener(callbacks_.get());
  world_->SetDestructionListener(callbacks_.get());
  hasHistory_ = false;
}

void PhysicsWorld::Remove(RigidBody& body) {
  world_->DestroyBody(std::exchange(body.body_, nullptr));
  std::erase(bodies_, &body);
  // Box2D orders contacts by ids that it recycles. Forgetting them lets a scene play alike whatever came before it.
  if (bodies_.empty() && hasHistory_) StartAfresh(FromBox(world_->GetGravity()));
}

void PhysicsWorld::SetGravity(Vec2 gravity) { world_->SetGravity(ToBox(gravity)); }

int PhysicsWorld::Layer(std::string_view name) {
  const auto layer = std::ranges::find(layerNames_, name) - layerNames_.begin();
  if (layer == std::ssize(layerNames_)) {
    layerNames_.emplace_back(name);
    collisionTable_.resize(layerNames_.size());
    // New cells are false, so a new layer collides with nothing, itself included, until
    // SetLayersCollide says so.
    for (std::vector<bool>& row : collisionTable_) row.resize(layerNames_.size());
  }
  return static_cast<int>(layer);
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  if (LayersCollide(a, b) == collide) return;
  collisionTable_[a][b] = collisionTable_[b][a] = collide;
  for (Collider* collider : colliders_) {
    // Each pair that the change concerns has a member in layer a, so notifying that side is
    // enough.
    if (collider->Layer() == a) collider->NotifyBody();
  }
}

std::span<Collider*> PhysicsWorld::OverlapPoint(Vec2 point, std::span<Collider*> buffer) const {
  std::size_t count = 0;
  for (Collider* collider : colliders_) {
    if (count == buffer.size()) break;
    if (collider->Contains(point)) buffer[count++] = collider;
  }
  return buffer.first(count);
}

bool PhysicsWorld::IsAtRest() const { return std::ranges::none_of(bodies_, &RigidBody::IsMoving); }

void PhysicsWorld::Tick() {
  // lead_ is how far the simulation is ahead of the frames. With a step of 0.02, a lead of 0.005
  // and a frame of 0.016, it falls to -0.011; one step raises it to 0.009, and share becomes 0.55.
  lead_ -= Time::Delta();
  for (int steps = 0; lead_ < -kClockTolerance && steps < kMaxStepsPerFrame; ++steps) {
    lead_ += kStep;
    Step();
  }
  // Also drops the time still owed when the step limit was reached, so a long frame slows the
  // simulation instead of burdening the next frames.
  if (lead_ < kClockTolerance) lead_ = 0;
  const auto share = static_cast<float>(1 - lead_ / kStep);
  for (RigidBody* body : bodies_) body->PlaceNode(share);
}

void PhysicsWorld::Step() {
  hasHistory_ = !bodies_.empty();
  for (RigidBody* body : bodies_) body->PrepareStep();
  for (HingeJoint* hinge : hinges_) hinge->PrepareStep();
  // Tested after the preparing, because a newly made hinge wakes its body.
  if (IsAtRest()) return;
  for (PointEffector* effector : effectors_) effector->Pull();
  for (int i = 0; i < kSubSteps; ++i) {
    world_->Step(static_cast<float>(kStep / kSubSteps), kVelocityIterations, kPositionIterations);
  }
  world_->ClearForces();
  RaiseSignals();
}

void PhysicsWorld::RaiseSignals() {
  // Entries are gathered before the handlers run, since a handler may enable or disable colliders
  // and so change this list.
  for (Collider* collider : colliders_) {
    if (!collider->IsTrigger() || collider->TriggerEntered.IsEmpty()) continue;
    for (Collider* visitor : collider->RefreshVisitors()) entries_.push_back({collider, visitor});
  }
  for (const Entry& entry : entries_) {
    if (!entry.trigger || !entry.visitor) continue;
    // An earlier handler may have disabled either one.
    if (!entry.trigger->IsActiveAndEnabled() || !entry.visitor->IsActiveAndEnabled()) continue;
    log::Guarded("trigger", [&] { entry.trigger->TriggerEntered(*entry.visitor); });
  }
  for (const Bump& bump : bumps_) {
    if (bump.body) log::Guarded("bump", [&] { bump.body->Bumped(bump.speed); });
  }
  entries_.clear();
  bumps_.clear();
}

}  // namespace qf::inline engine
