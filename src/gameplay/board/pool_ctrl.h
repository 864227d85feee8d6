#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace qf::inline engine {
class ParticleSystem;
}

namespace qf::gameplay {

class FloatingText;
class Hole;
class HoleInIron;
class IceScrew;
class Iron;
class LockScrew;
class Screw;

/// Hands out the board's pooled objects, and takes them all back when the board goes. The getters throw a
/// `TemplateError` when their template cannot be built.
class PoolCtrl : public Component {
 public:
  Node& GetPrefabInstance(std::string_view prefab);

  Iron& GetIronInstance();
  Hole& GetHoleInstance();
  Node& GetMaskHoleInstance();
  HoleInIron& GetHoleInIronInstance();
  Screw& GetScrewInstance();
  ParticleSystem& GetConfettiFXInstance();
  ParticleSystem& GetSparkleFXInstance();
  ParticleSystem& GetNovaFXInstance();
  ParticleSystem& GetPowerUpFXInstance();
  ParticleSystem& GetExclamationFXInstance();
  FloatingText& GetFloatingTextInstance();

  /// These two are not pooled: they go with whatever they are put under.
  IceScrew& GetIceScrewInstance();
  LockScrew& GetLockScrewInstance();

  /// Ignores what it did not hand out.
  void KillObject(Node& object);
  void KillPool();
  int HandedOutCount() const { return static_cast<int>(poolObjects_.size()); }

 private:
  std::vector<Handle<Node>> poolObjects_;
};

}  // namespace qf::gameplay
