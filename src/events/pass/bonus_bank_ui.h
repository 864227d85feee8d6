#pragma once

#include "engine/scene/component.h"

namespace qf::events {

// The panel at the end of the track, where the owner of the pass cashes in the season's wood.
class BonusBankUI : public Component {
 public:
  void Init();
  void UpdateUI();
  void ClaimBonusbank();

 protected:
  void Configure(const Attributes& attributes) override;
};

}  // namespace qf::events
