/*
 * Plays a touch effect from a fixed pool made in `Start`. A press takes the front node of `idle_`,
 * and a timer returns it at the back, so the pool never grows while playing.
 */
#include "ui/effects/multi_touch_manager.h"

#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "foundation/bus/event_bus.h"

namespace qf::ui {
namespace {
constexpr float kEffectLifetime = 2;
}

QF_COMPONENT(MultiTouchManager);

void MultiTouchManager::Configure(const Attributes& attributes) {
  vfxPrefab_ = attributes.Required("vfxPrefab");
  attributes.Read("poolSize", poolSize_);
}

void MultiTouchManager::Start() {
  for (int i = 0; i < poolSize_; ++i) {
    if (Node* effect = Instantiate(vfxPrefab_, GetNode(), Activation::Inactive)) idle_.emplace_back(effect);
  }
  Listen<ListenType::StartGame>(this, &MultiTouchManager::ActiveVfx);
  Listen<ListenType::ShowHomeScreen>(this, &MultiTouchManager::UnActiveVfx);
}

void MultiTouchManager::Update() {
  // With every effect in use, a press shows nothing: five presses within `kEffectLifetime` use up
  // the default pool, and a sixth is ignored.
  if (!isActiveVfx_ || idle_.empty() || !Input::Current().WasPressed()) return;
  const Handle<Node> effect = idle_.front();
  idle_.pop_front();
  effect->SetPosition(Input::Current().PressPosition());
  effect->SetActive(true);
  After(kEffectLifetime, [this, effect] {
    effect->SetActive(false);
    idle_.push_back(effect);
  });
}

}  // namespace qf::ui
