#include "gameplay/board/board_physics.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace qf::gameplay {
namespace {

/// A world unit is a few centimetres of toy, so the earth's 9.8 would look like slow motion.
constexpr Vec2 kGravity{0, -50};

// As the templates name them. Sensors are keys, bombs, magnet fields and the fall trigger. Debris is what only the
// fall trigger needs to see: chain links and dropped screws.
constexpr std::string_view kHoleLayer = "Hole";
constexpr std::string_view kSensorLayer = "Sensor";
constexpr std::string_view kDebrisLayer = "Debris";

}  // namespace

void SetUpBoardPhysics() {
  PhysicsWorld& world = PhysicsWorld::Get();
  world.SetGravity(kGravity);
  const int sensor = world.Layer(kSensorLayer);
  world.SetLayersCollide(sensor, sensor);
  world.SetLayersCollide(sensor, world.Layer(kDebrisLayer));
}

int IronPhysicsLayer(int number) {
  PhysicsWorld& world = PhysicsWorld::Get();
  const int layer = world.Layer("Iron_" + std::to_string(number));
  for (int other : {layer, world.Layer(kHoleLayer), world.Layer(kSensorLayer)}) world.SetLayersCollide(layer, other);
  return layer;
}

std::array<Vec2, 9> TestPoints(Vec2 centre, float radius) {
  constexpr float kDiagonal = 0.70710678f;
  const float r = radius, d = radius * kDiagonal;
  std::array<Vec2, 9> points{{{0, 0}, {r, 0}, {d, d}, {0, r}, {-d, d}, {-r, 0}, {-d, -d}, {0, -r}, {d, -d}}};
  for (Vec2& point : points) point += centre;
  return points;
}

CollisionStatus GetCollisionStatus(const Collider& collider, Vec2 centre, float radius) {
  const auto points = TestPoints(centre, radius);
  const auto inside = std::ranges::count_if(points, [&](Vec2 point) { return collider.Contains(point); });
  if (inside == 0) return CollisionStatus::None;
  return inside == std::ssize(points) ? CollisionStatus::Full : CollisionStatus::Partial;
}

}  // namespace qf::gameplay
