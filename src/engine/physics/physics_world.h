#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

class b2World;

namespace qf::inline engine {

class Collider;
class HingeJoint;
class PointEffector;
class RigidBody;

/// Moves the scene's bodies in fixed steps and places their nodes between the last two. Signals are raised between
/// steps, so their handlers may change anything.
class PhysicsWorld final : public System {
 public:
  static constexpr double kStep = 1.0 / 60;
  /// After a stall the world falls behind the clock rather than stalling the next frame too.
  static constexpr int kMaxStepsPerFrame = 4;

  PhysicsWorld();
  ~PhysicsWorld() override;

  static PhysicsWorld& Get() { return Singleton<PhysicsWorld>(); }

  void SetGravity(Vec2 gravity);

  /// The number of a named layer, made on first use. A new layer collides with nothing; layer 0, "Default", with
  /// itself.
  int Layer(std::string_view name);
  void SetLayersCollide(int a, int b, bool collide = true);
  bool LayersCollide(int a, int b) const { return collisionTable_[a][b]; }

  /// Fills `buffer` with the colliders that contain the point, oldest first, and returns the filled part. It goes by
  /// the nodes, so it sees frozen bodies and whatever was moved in this frame.
  std::span<Collider*> OverlapPoint(Vec2 point, std::span<Collider*> buffer) const;

  /// No simulated body is awake.
  bool IsAtRest() const;

  void Tick() override;

 private:
  friend class Collider;
  friend class HingeJoint;
  friend class PointEffector;
  friend class RigidBody;
  class Callbacks;

  struct Entry {
    Handle<Collider> trigger;
    Handle<Collider> visitor;
  };
  struct Bump {
    Handle<RigidBody> body;
    float speed = 0;
  };

  void StartAfresh(Vec2 gravity);
  void Remove(RigidBody& body);
  void Step();
  void RaiseSignals();

  std::unique_ptr<Callbacks> callbacks_;
  std::unique_ptr<b2World> world_;
  std::vector<RigidBody*> bodies_;
  std::vector<Collider*> colliders_;
  std::vector<HingeJoint*> hinges_;
  std::vector<PointEffector*> effectors_;
  std::vector<std::string> layerNames_;
  std::vector<std::vector<bool>> collisionTable_;
  std::vector<Entry> entries_;
  std::vector<Bump> bumps_;
  /// How far the bodies are ahead of the clock: up to one step.
  double lead_ = 0;
  bool hasHistory_ = false;
};

}  // namespace qf::inline engine
