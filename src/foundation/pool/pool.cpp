/*
 * Lends out copies of one prefab and takes them back for reuse. Awake stocks the pool and
 * registers it with the manager, Spawn moves a copy to the alive list, and Kill returns it through
 * Store. Lent copies can be destroyed elsewhere, so they are tracked by handles.
 */
#include "foundation/pool/pool.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "foundation/pool/pool_manager.h"
#include "foundation/scope/wake_order.h"

namespace qf::inline foundation {

QF_COMPONENT(Pool);

void Placement::Apply(Node& node, Node& fallbackParent) const {
  // The parent comes first, because local position and rotation are measured against it.
  node.SetParent(parent ? *parent : fallbackParent, false);
  useLocalRotation ? node.SetLocalRotation(rotation) : node.SetRotation(rotation);
  useLocalPosition ? node.SetLocalPosition(position) : node.SetPosition(position);
  node.SetScale(scale);
}

void Pool::Configure(const Attributes& attributes) {
  prefab_ = attributes.Required("prefab");
  attributes.Read("initialSize", initialSize_);
}

int Pool::WakeOrder() const { return wake_order::kPools; }

void Pool::Awake() {
  for (int i = 0; i < initialSize_; ++i) {
    Node* copy = Instantiate(prefab_, GetNode(), Activation::Inactive);
    // One failed build ends the stocking, but the pool is still registered and Spawn tries again
    // later.
    if (!copy) break;
    Store(*copy);
  }
  if (auto* manager = PoolManager::Instance()) manager->AddPool(*this);
}

Node* Pool::Spawn(const Placement& placement) {
  Node* copy = TakeOrCreate();
  if (!copy) return nullptr;
  // Copies that were destroyed with the parent they were lent to never come back.
  std::erase_if(aliveInstances_, [](const Handle<Node>& alive) { return !alive; });
  aliveInstances_.emplace_back(copy);
  // Placed while inactive, so that whatever starts on activation already finds the final parent
  // and position.
  placement.Apply(*copy, GetNode());
  copy->SetActive(true);
  return copy;
}

void Pool::Kill(Node& node) {
  const auto removed = std::erase_if(aliveInstances_, [&](const Handle<Node>& alive) { return alive.Get() == &node; });
  // A node this pool has not lent out is destroyed, not stored. That includes a second Kill of a
  // copy already returned.
  if (removed == 0) {
    node.Destroy();
    return;
  }
  node.SetActive(false);
  node.EndActivities();
  Store(node);
}

bool Pool::IsResponsibleForObject(const Node& node) const {
  return std::ranges::any_of(aliveInstances_, [&](const Handle<Node>& alive) { return alive.Get() == &node; });
}

Node* Pool::TakeOrCreate() {
  while (!pooledInstances_.empty()) {
    Node* copy = pooledInstances_.back();
    pooledInstances_.pop_back();
    // Skips stored copies that are gone or already marked for destruction, and falls through to a
    // new one when none is left.
    if (copy && !copy->IsDoomed()) return copy;
  }
  return Instantiate(prefab_, GetNode(), Activation::Inactive);
}

void Pool::Store(Node& node) {
  // With no parent set, the copy moves back under the pool's node and so no longer shares the fate
  // of its borrowed parent.
  Placement{.useLocalPosition = true, .useLocalRotation = true}.Apply(node, GetNode());
  pooledInstances_.emplace_back(node);
}

}  // namespace qf::inline foundation
