#pragma once

#include <algorithm>
#include <string>

#include "ui/counters/ui_icon.h"
#include "ui/rewards/flying_item.h"

namespace qf::ui {

// The settings of a burst of icons that stands for a reward.
struct FlyingData {
  Handle<Node> spawnPoint;
  Handle<UIIcon> targetQuantity;
  Sprite flyingSprite;
  float flyDuration = 0.8f;
  float flyingTimeDelay = 0.04f;
  Vec2 flyingEasing{-0.1f, 0};
  // The amount that one icon stands for.
  int divisor = 5;
  float randomUnitRadius = 750;

  void SetUp(Node& from, UIIcon& target, Sprite sprite);
  // From the attributes that are named like the fields.
  void Read(const Attributes& attributes);
};

// Sends bursts of pooled icons, as children of its node, to a target. Each landing rings and pulses.
class FlyingItemCtrl : public Component {
 public:
  static constexpr int kMaxIcons = 12;
  // One icon for each `divisor` of the amount, and at least one.
  static int IconCount(int amount, int divisor) { return std::clamp(amount / std::max(divisor, 1), 1, kMaxIcons); }

  // Ends once the last icon has been spawned; `onAfterFly` reports its landing.
  Task<> FlyingItems(int totalFlying, float delaySpawn, Flight flight, Action onBeforeFly = {}, Action onAfterFly = {});
  // Starts a burst for a reward of that amount. The target is punched at each landing; `onStart` runs as each icon
  // flies off.
  void Flying(const FlyingData& data, int amount, Action onBeforeFly = {}, Action onAfterFly = {}, Action onStart = {});

 protected:
  // Sends one icon of a burst, which goes back to its pool as it lands. None when it could not be made: then it has
  // landed at once.
  Handle<FlyingItem> Launch(Flight flight);

  void Configure(const Attributes& attributes) override { attributes.Read("flyingPrefab", flyingPrefab_); }

 private:
  std::string flyingPrefab_{FlyingItem::kPrefab};
};

}  // namespace qf::ui
