/*
 * Dresses a loose screw in the equipped skin, lets its owner move the parts, and in the end tosses
 * it away under physics.
 */
#include "gameplay/board/effects/dummy_screw.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/board/screw_look.h"

namespace qf::gameplay {
namespace {

constexpr Vec2 kTossVelocity{3, 5};
constexpr float kTossSpin = -420;

}  // namespace

QF_COMPONENT(DummyScrew);

void DummyScrew::Configure(const Attributes& attributes) {
  const ScrewSkin skin = EquippedScrewSkin();
  Child<SpriteRenderer>("Head")->SetSprite(skin.Head);
  Child<SpriteRenderer>("Shank")->SetSprite(skin.Thread);
  head_ = Child("Head");
  thread_ = Child("Thread");
  attributes.Read("lifeTime", lifeTime_);
}

// The body is added only now, so physics does not move the screw while it is carried. Call this
// once, as each call adds a body and starts a timer.
void DummyScrew::Drop() {
  auto& body = GetNode().Add<RigidBody>();
  body.SetVelocity(kTossVelocity);
  body.SetAngularVelocity(kTossSpin);
  After(lifeTime_, [this] { GetNode().Destroy(); });
}

}  // namespace qf::gameplay
