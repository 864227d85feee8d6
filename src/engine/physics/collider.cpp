/*
 * Holds the areas that simulation and point queries work with, and turns them into Box2D fixtures.
 * A change to a shape, layer or trigger flag just marks the body's shape stale; Shape later fills
 * a fixture definition with the current values, and AddFixtures adds the geometry and density.
 * Contacts flow the other way, as RefreshVisitors reads them from the Box2D body. From OnEnable to
 * OnDisable a collider stands in the world's list, which queries and signals go through.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/physics_world.h"

namespace qf::inline engine {
namespace {

/// Box2D cannot make a polygon that is thinner than its own tolerance, and nothing would feel one.
bool IsSliver(const Outline& piece) {
  // Compares the piece with a triangle whose base is the diagonal of its bounds and whose height
  // is the slop. With a slop of 0.005 and a diagonal of 1, an area up to 0.0025 is dropped.
  return SignedArea(piece) <= b2_linearSlop * std::max(Length(BoundsOf(piece).Size()), b2_linearSlop) / 2;
}

}  // namespace

QF_COMPONENT(CircleCollider);
QF_COMPONENT(PolygonCollider);

void Collider::Configure(const Attributes& attributes) {
  attributes.Read("trigger", isTrigger_);
  attributes.Read("friction", friction_);
  attributes.Read("bounce", bounce_);
  layer_ = PhysicsWorld::Get().Layer(attributes.String("physicsLayer", "Default"));
}

void Collider::OnEnable() {
  PhysicsWorld::Get().colliders_.push_back(this);
  if (RigidBody* body = GetNode().Get<RigidBody>()) body->shapeIsStale_ = true;
}

void Collider::OnDisable() {
  if (body_) body_->DropShape();
  while (!ignored_.empty()) {
    const Handle<Collider> other = ignored_.back();
    ignored_.pop_back();
    if (other) IgnoreCollision(*other, false);
  }
  visitors_.clear();
  std::erase(PhysicsWorld::Get().colliders_, this);
}

void Collider::SetTrigger(bool isTrigger) {
  if (std::exchange(isTrigger_, isTrigger) != isTrigger) NotifyBody();
}

void Collider::SetLayer(int layer) {
  if (std::exchange(layer_, layer) != layer) NotifyBody();
}

void Collider::IgnoreCollision(Collider& other, bool ignore) {
  // Both lists change together, so one side can answer for the pair. It has to be the other side,
  // because OnDisable has already popped the entry from its own list.
  if (other.Ignores(*this) == ignore) return;
  if (ignore) {
    ignored_.emplace_back(other);
    other.ignored_.emplace_back(this);
  } else {
    std::erase(ignored_, &other);
    std::erase(other.ignored_, this);
  }
  Refilter();
  other.Refilter();
}

bool Collider::Ignores(const Collider& other) const {
  return std::ranges::any_of(ignored_, [&](const Collider* ignored) { return ignored == &other; });
}

void Collider::NotifyBody() {
  if (!body_) return;
  body_->shapeIsStale_ = true;
  if (body_->body_) body_->WakeNeighbours();
}

void Collider::Shape(b2Body& body, const Affine& toBody, float mass) {
  body_ = OwnerOf(body);
  b2FixtureDef def;
  def.isSensor = isTrigger_;
  def.friction = friction_;
  def.restitution = bounce_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  AddFixtures(body, def, toBody, mass);
}

void Collider::Refilter() {
  if (!body_ || !body_->body_) return;
  body_->body_->SetAwake(true);
  for (b2Fixture* fixture = body_->body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
}

std::span<Collider* const> Collider::RefreshVisitors() {
  touching_.clear();
  if (!body_ || !body_->body_) return {};
  for (b2ContactEdge* edge = body_->body_->GetContactList(); edge; edge = edge->next) {
    if (!edge->contact->IsTouching()) continue;
    Collider* other = &OwnerOf(*edge->other->GetFixtureList());
    // A polygon makes a fixture for each convex piece, so one neighbour can appear in several
    // contacts.
    if (std::ranges::count(touching_, other) == 0) touching_.push_back(other);
  }
  // Strikes known visitors from touching_ and drops those that no longer touch. With visitors A
  // and B and contacts B and C, A goes, B stays, and C is left as the newcomer.
  std::erase_if(visitors_, [&](Collider* visitor) { return std::erase(touching_, visitor) == 0; });
  visitors_.insert(visitors_.end(), touching_.begin(), touching_.end());
  return touching_;
}

void CircleCollider::Configure(const Attributes& attributes) {
  Collider::Configure(attributes);
  attributes.Read("radius", radius_);
}

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  NotifyBody();
}

bool CircleCollider::Contains(Vec2 worldPoint) const {
  const Affine& matrix = GetNode().WorldMatrix();
  const Vec2 offset = worldPoint - matrix.origin;
  // Squares on both sides save the root. The x axis gives the scale: radius 0.5 at scale 2 makes
  // 0.25 * 4, so points up to 1 away count.
  return Dot(offset, offset) <= radius_ * radius_ * Dot(matrix.xAxis, matrix.xAxis);
}

Rect CircleCollider::WorldBounds() const {
  const float radius = radius_ * Length(GetNode().WorldMatrix().xAxis);
  return {Position() - Vec2{radius, radius}, Position() + Vec2{radius, radius}};
}

void CircleCollider::AddFixtures(b2Body& body, b2FixtureDef def, const Affine& toBody, float mass) const {
  b2CircleShape shape;
  shape.m_radius = radius_ * Length(toBody.xAxis);
  if (shape.m_radius < b2_linearSlop) return;
  def.shape = &shape;
  def.density = mass / (kPi * shape.m_radius * shape.m_radius);
  body.CreateFixture(&def);
}

void PolygonCollider::Configure(const Attributes& attributes) {
  Collider::Configure(attributes);
  if (!attributes.Has("box")) return;
  const std::vector<float> box = attributes.Floats("box");
  if (box.size() != 4) attributes.Fail("box must be \"left bottom right top\"");
  SetPoints({{box[0], box[1]}, {box[2], box[1]}, {box[2], box[3]}, {box[0], box[3]}});
}

void PolygonCollider::SetPoints(Outline points) {
  points_ = std::move(points);
  localBounds_ = BoundsOf(points_);
  NotifyBody();
}

bool PolygonCollider::Contains(Vec2 worldPoint) const {
  const Vec2 local = GetNode().ToLocal(worldPoint);
  return localBounds_.Contains(local) && OutlineContains(points_, local);
}

Rect PolygonCollider::WorldBounds() const {
  Outline world = points_;
  for (Vec2& point : world) point = GetNode().ToWorld(point);
  return BoundsOf(world);
}

void PolygonCollider::AddFixtures(b2Body& body, b2FixtureDef def, const Affine& toBody, float mass) const {
  Outline scaled = points_;
  for (Vec2& point : scaled) point = toBody.Point(point);
  // The transform comes before the split, so a mirrored node's reversed outline still yields
  // anticlockwise pieces.
  std::vector<Outline> pieces = SplitConvex(scaled, b2_maxPolygonVertices);
  std::erase_if(pieces, IsSliver);

  // The pieces that are kept share the whole mass: areas 3 and 1 with mass 2 get density 0.5,
  // hence masses 1.5 and 0.5. With no piece left, the division below is not reached.
  float area = 0;
  for (const Outline& piece : pieces) area += SignedArea(piece);
  for (const Outline& piece : pieces) {
    b2Vec2 corners[b2_maxPolygonVertices];
    std::ranges::transform(piece, corners, ToBox);
    b2PolygonShape shape;
    shape.Set(corners, static_cast<int>(piece.size()));
    def.shape = &shape;
    def.density = mass / area;
    body.CreateFixture(&def);
  }
}

}  // namespace qf::inline engine
