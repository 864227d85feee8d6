#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/records/booster_records.h"

namespace qf::screens {

class BoosterButton;

// The row of five booster buttons. It keeps them in step with the booster control, and answers their taps.
class TWBoosterButtonUI : public Component {
 public:
  // Reset is offered on the hard step only, and there is nothing to undo yet.
  void ShowBoosterButton(bool isHardLevel);
  void CheckLockBooster();
  void UpdateBoosters();
  // A canvas point; zero for a kind without a button.
  Vec2 GetBoosterPosition(BoosterType type) const;
  void SetHightlightBooster(BoosterType type);
  void EndHightlightBooster();

  // Puts the booster to use, with its highlight, hint and use events. False when it is not usable.
  bool TryUse(BoosterType type);

 protected:
  void Configure(const Attributes& attributes) override;
  void Awake() override;

 private:
  BoosterButton* GetTWBoosterButton(BoosterType type) const;
  void HandleTWBoosterButton(BoosterType type);
  void OnAmountChanged(ItemType item);
  void EnableAll(bool enabled);
  void EnableOnly(BoosterType type);

  std::vector<Handle<BoosterButton>> buttons_;
  Handle<Node> dimImage_;
};

}  // namespace qf::screens
