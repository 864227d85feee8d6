/*
 * Routes each spawn to the pool registered under the template's name, and builds a single copy in
 * the world when no live pool has that name. An entry whose handle tests empty counts as no pool,
 * so a later pool with the same template can take its place.
 */
#include "foundation/pool/pool_manager.h"

#include "engine/scene/template.h"

namespace qf::inline foundation {

QF_COMPONENT(PoolManager);

void PoolManager::AddPool(Pool& pool) {
  Handle<Pool>& slot = currentPools_[pool.Prefab()];
  if (slot) {
    log::Error("Two pools hold the template {}", pool.Prefab());
    return;
  }
  slot = pool;
}

Node* PoolManager::Spawn(std::string_view prefab, const Placement& placement) {
  const auto found = currentPools_.find(prefab);
  if (found != currentPools_.end() && found->second) return found->second->Spawn(placement);

  Node* copy = Instantiate(prefab, Scene::World(), Activation::Inactive);
  if (!copy) return nullptr;
  // Placed while still inactive, so the copy already stands in position when it is activated.
  placement.Apply(*copy, Scene::World());
  copy->SetActive(true);
  return copy;
}

void PoolManager::Kill(Node* node, bool surpassWarning) {
  if (!node || !node->IsActiveSelf()) return;
  for (const auto& [prefab, pool] : currentPools_) {
    if (pool && pool->IsResponsibleForObject(*node)) {
      pool->Kill(*node);
      return;
    }
  }
  if (!surpassWarning) node->Destroy();
}

}  // namespace qf::inline foundation
