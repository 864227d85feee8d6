#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace qf::inline foundation {

// Where a spawned copy goes.
struct Placement {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  Node* parent = nullptr;
  bool useLocalPosition = false;
  bool useLocalRotation = false;

  // Under `parent`, or else under `fallbackParent`.
  void Apply(Node& node, Node& fallbackParent) const;
};

// Recycles the copies of one template for the `PoolManager`, from anywhere in the scene:
// <Pool prefab="Prefabs/UI/FlyingItem" initialSize="20"/>. A copy wakes at its first spawn.
class Pool : public Component {
 public:
  const std::string& Prefab() const { return prefab_; }
  int PooledCount() const { return static_cast<int>(pooledInstances_.size()); }

  // Null when the template cannot be built.
  Node* Spawn(const Placement& placement);
  // Takes the copy back and ends its tasks, tweens and bus registrations. A stranger is destroyed.
  void Kill(Node& node);
  bool IsResponsibleForObject(const Node& node) const;

 protected:
  void Configure(const Attributes& attributes) override;
  int WakeOrder() const override;
  void Awake() override;

 private:
  Node* TakeOrCreate();
  void Store(Node& node);

  std::string prefab_;
  int initialSize_ = 5;
  std::vector<Handle<Node>> pooledInstances_;
  std::vector<Handle<Node>> aliveInstances_;
};

}  // namespace qf::inline foundation
