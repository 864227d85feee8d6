/*
 * Hands out the parts and effects of a board and takes them back together. Pooled objects pass
 * through `GetPrefabInstance`, which prepares them and notes them in `poolObjects_`; `KillObject`
 * returns one and `KillPool` returns the rest. Ice and lock screws are created anew, are not noted
 * there and end with the node they hang under.
 */
#include "gameplay/board/pool_ctrl.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "foundation/pool/pool_manager.h"
#include "gameplay/board/effects/floating_text.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/iron.h"
#include "gameplay/board/iron_renderer.h"
#include "gameplay/board/special_screws.h"

namespace qf::gameplay {
namespace {

template <class T>
T& Require(T* made, std::string_view prefab) {
  // Turns a null result into an exception, which is what lets the getters return references that
  // callers need not check.
  if (!made) throw TemplateError(fmt::format("{} gives no {}", prefab, TypeName<T>()));
  return *made;
}

template <class T>
T& Take(PoolCtrl& pool, std::string_view prefab) {
  return Require(pool.GetPrefabInstance(prefab).Get<T>(), prefab);
}

template <class T>
T& Make(Node& parent, std::string_view prefab) {
  return Require(Instantiate<T>(prefab, parent), prefab);
}

void Return(Node& object) {
  object.SetActive(true);  // The manager takes a hidden object for one that is back already.
  // `Release` is the counterpart of the `Setup` call in `GetPrefabInstance`. It runs before the
  // manager takes the object, and also when there is no manager.
  if (auto* pooled = object.Get<IPoolObject>()) pooled->Release();
  if (PoolManager::HasInstance()) PoolManager::Instance()->Kill(object);
}

}  // namespace

QF_COMPONENT(PoolCtrl);

Node& PoolCtrl::GetPrefabInstance(std::string_view prefab) {
  PoolManager* manager = PoolManager::Instance();
  // A missing manager and a failed spawn both arrive as null and throw here, before anything is
  // noted in the list.
  Node& object = Require(manager ? manager->Spawn(prefab) : nullptr, prefab);
  if (auto* pooled = object.Get<IPoolObject>()) pooled->Setup();
  poolObjects_.emplace_back(object);
  return object;
}

Iron& PoolCtrl::GetIronInstance() { return Take<Iron>(*this, "Prefabs/Board/Iron"); }
Hole& PoolCtrl::GetHoleInstance() { return Take<Hole>(*this, "Prefabs/Board/Hole"); }
Node& PoolCtrl::GetMaskHoleInstance() { return GetPrefabInstance("Prefabs/Board/MaskHole"); }
HoleInIron& PoolCtrl::GetHoleInIronInstance() { return Take<HoleInIron>(*this, "Prefabs/Board/HoleInIron"); }
Screw& PoolCtrl::GetScrewInstance() { return Take<Screw>(*this, "Prefabs/Board/Screw"); }
ParticleSystem& PoolCtrl::GetConfettiFXInstance() { return Take<ParticleSystem>(*this, "Prefabs/Board/FX/Confetti"); }
ParticleSystem& PoolCtrl::GetSparkleFXInstance() { return Take<ParticleSystem>(*this, "Prefabs/Board/FX/Sparkle"); }
ParticleSystem& PoolCtrl::GetNovaFXInstance() { return Take<ParticleSystem>(*this, "Prefabs/Board/FX/Nova"); }
ParticleSystem& PoolCtrl::GetPowerUpFXInstance() { return Take<ParticleSystem>(*this, "Prefabs/Board/FX/PowerUp"); }

ParticleSystem& PoolCtrl::GetExclamationFXInstance() {
  return Take<ParticleSystem>(*this, "Prefabs/Board/FX/Exclamation");
}

FloatingText& PoolCtrl::GetFloatingTextInstance() { return Take<FloatingText>(*this, "Prefabs/Board/FX/FloatingText"); }
// The new screw starts under the pool's own node; whoever asks for it has to move it under the
// board if it is to be destroyed with the board.
IceScrew& PoolCtrl::GetIceScrewInstance() { return Make<IceScrew>(GetNode(), "Prefabs/Board/IceScrew"); }
LockScrew& PoolCtrl::GetLockScrewInstance() { return Make<LockScrew>(GetNode(), "Prefabs/Board/LockScrew"); }

void PoolCtrl::KillObject(Node& object) {
  // An object that is not in the list, or was returned before, is ignored, so nothing goes back
  // twice.
  if (std::erase(poolObjects_, &object) > 0) Return(object);
}

void PoolCtrl::KillPool() {
  // The list is emptied before the loop, so a `KillObject` call made during a release finds
  // nothing and cannot disturb the iteration.
  for (Node* object : std::exchange(poolObjects_, {})) {
    // A handle may have lost its object since it was noted; such entries are skipped.
    if (object) Return(*object);
  }
}

}  // namespace qf::gameplay
