#pragma once

#include "engine/scene/component.h"

namespace qf::inline engine {
class ParticleSystem;
}

namespace qf::gameplay {

class Iron;

/// The end of a hammered plate: dust where this node stands, and splinters in the plate's shape and stain.
class BreakWoodEffect : public Component {
 public:
  /// The plate may have been parked already.
  void PlayEffect(const Iron& plate);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Handle<ParticleSystem> dust_;
  Handle<ParticleSystem> splinters_;
  float ratio_ = 10;  // Splinters for each world unit of the plate's diagonal.
};

}  // namespace qf::gameplay
