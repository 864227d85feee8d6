#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace qf::gameplay {

class Hole;
struct KeyModel;

/// Lies on the board until a moving plate touches it, then flies to its hole and unlocks it.
class ItemKey : public Component {
 public:
  void Init(const KeyModel& model, Hole& target);
  /// Starts the flight, once.
  void UnlockTargetHole();
  bool IsFlying() const { return flight_.IsActive(); }
  void StopFlight() { flight_.Kill(); }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void Arrive();

  Handle<Node> trigger_;
  Handle<Hole> target_;
  Tween flight_;
  bool isHit_ = false;
};

}  // namespace qf::gameplay
