/*
 * Turns a reward into a burst of pooled icons that fly to a counter. Flying builds one Flight from
 * the settings, FlyingItems copies it for each icon and spaces the launches, and Launch wraps the
 * landing so that the icon returns to its pool before the caller's callbacks run.
 */
#include "ui/rewards/flying_item_ctrl.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibrate_manager.h"
#include "foundation/pool/pool_manager.h"

namespace qf::ui {

QF_COMPONENT(FlyingItemCtrl);

void FlyingData::SetUp(Node& from, UIIcon& target, Sprite sprite) {
  spawnPoint = from;
  targetQuantity = target;
  flyingSprite = sprite;
}

void FlyingData::Read(const Attributes& attributes) {
  flyingSprite = ReadSprite(attributes, "flyingSprite", flyingSprite);
  attributes.Read("flyDuration", flyDuration);
  attributes.Read("flyingTimeDelay", flyingTimeDelay);
  attributes.Read("flyingEasing", flyingEasing);
  attributes.Read("divisor", divisor);
  attributes.Read("randomUnitRadius", randomUnitRadius);
}

Task<> FlyingItemCtrl::FlyingItems(int totalFlying, float delaySpawn, Flight flight, Action onBeforeFly,
                                   Action onAfterFly) {
  if (onBeforeFly) onBeforeFly();
  for (int i = 0; i < totalFlying; ++i) {
    Flight own = flight;
    // Only the last icon carries onAfterFly, after its own onDone. With a totalFlying of 0 nothing
    // is launched and onAfterFly does not run.
    if (i == totalFlying - 1 && onAfterFly) {
      own.onDone = [onDone = flight.onDone, onAfterFly] {
        if (onDone) onDone();
        onAfterFly();
      };
    }
    Launch(std::move(own));
    co_await Delay(delaySpawn);
  }
}

Handle<FlyingItem> FlyingItemCtrl::Launch(Flight flight) {
  PoolManager* pools = PoolManager::Instance();
  Placement placement;
  placement.parent = &GetNode();
  FlyingItem* icon = pools ? pools->Spawn<FlyingItem>(flyingPrefab_, placement) : nullptr;
  // The caller's onDone is moved into the new one, which runs it last, after the pool, the sound
  // and the haptic pulse.
  flight.onDone = [pools, icon, onDone = std::move(flight.onDone)] {
    if (icon) pools->Kill(icon->GetNode());
    PlaySound(SoundType::CoinCollect);
    PlayHaptic(platform::HapticPreset::Selection);
    if (onDone) onDone();
  };
  // Callers bank their reward on the landing, so an icon that cannot be built lands at once.
  icon ? icon->Fly(std::move(flight)) : flight.onDone();
  return icon;
}

void FlyingItemCtrl::Flying(const FlyingData& data, int amount, Action onBeforeFly, Action onAfterFly, Action onStart) {
  Flight flight;
  // Both ends are read once, here, so the burst does not follow a spawn point or target that moves
  // later.
  flight.start = data.spawnPoint->Position();
  flight.end = data.targetQuantity->GetTarget();
  flight.sprite = data.flyingSprite;
  flight.easing = data.flyingEasing;
  flight.randomUnitRadius = data.randomUnitRadius;
  flight.flyDuration = data.flyDuration;
  flight.onSpawn = [] { PlaySound(SoundType::CoinSpawn); };
  flight.onStart = std::move(onStart);
  flight.onDone = [target = data.targetQuantity] {
    // Checked at the landing, since the target may be gone by then.
    if (target) target->ReactClaimItem();
  };
  // With a divisor of 5, an amount of 23 sends 4 icons, 3 sends 1, and 100 sends 12 instead of 20.
  Run(FlyingItems(IconCount(amount, data.divisor), data.flyingTimeDelay, std::move(flight), std::move(onBeforeFly),
                  std::move(onAfterFly)));
}

}  // namespace qf::ui
