/*
 * Copies a plate's place, angle, stain and shape to the splinter system, then starts the dust.
 */
#include "gameplay/board/effects/break_wood_effect.h"

#include "engine/particles/particle_system.h"
#include "gameplay/board/iron.h"
#include "gameplay/board/iron_renderer.h"

namespace qf::gameplay {

QF_COMPONENT(BreakWoodEffect);

void BreakWoodEffect::Configure(const Attributes& attributes) {
  dust_ = Sibling<ParticleSystem>();
  splinters_ = Child<ParticleSystem>("Renderer");
  attributes.Read("ratio", ratio_);
}

void BreakWoodEffect::PlayEffect(const Iron& plate) {
  const IronRenderer& look = plate.Renderer();
  // Iron::Deactivate() moves the plate's node to the parking place, so the node's own position may
  // no longer be where the plate broke.
  splinters_->GetNode().SetPosition(plate.LastPosition());
  splinters_->GetNode().SetRotation(plate.GetNode().Rotation());
  splinters_->SetColor(look.Stain());
  splinters_->SetShape(look.GetSprite(), plate.GetNode().Scale());
  // A plate whose bounds are 3 by 4 has a diagonal of 5, and so 50 splinters at the default ratio.
  splinters_->SetBurst(static_cast<int>(std::lrint(Length(look.GetBounds().Size()) * ratio_)));
  dust_->Play();
}

}  // namespace qf::gameplay
