#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/pool/pool.h"
#include "foundation/scope/singleton_behaviour.h"

namespace qf::inline foundation {

// Spawns copies of templates, from their `Pool` when the scene has one, and takes them back.
class PoolManager : public SingletonBehaviour<PoolManager> {
 public:
  void AddPool(Pool& pool);

  // Null when the template cannot be built.
  Node* Spawn(std::string_view prefab, const Placement& placement = {});

  // The same, giving the root's component T.
  template <class T>
  T* Spawn(std::string_view prefab, const Placement& placement = {}) {
    Node* copy = Spawn(prefab, placement);
    return copy ? copy->Get<T>() : nullptr;
  }

  // Ignores none and inactive nodes. What no pool handed out is destroyed, unless `surpassWarning` is set.
  void Kill(Node* node, bool surpassWarning = false);
  void Kill(Node& node) { Kill(&node); }

 private:
  std::map<std::string, Handle<Pool>, std::less<>> currentPools_;
};

}  // namespace qf::inline foundation
