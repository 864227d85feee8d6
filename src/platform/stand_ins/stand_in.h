#pragma once

#include "engine/scene/component.h"

namespace qf::platform {

struct LocalServices;

// Something that a local service shows over the whole game. It fades in, and out again once it is dismissed; its node
// needs a CanvasGroup. Game time stands still meanwhile, so it moves on unscaled time.
class StandIn : public Component {
 public:
  // The node goes when the fade has ended, and takes no more touches.
  virtual void Dismiss();

 protected:
  static constexpr float kFadeSeconds = 0.2f;

  static LocalServices& Services();
  void Awake() override;
};

}  // namespace qf::platform
