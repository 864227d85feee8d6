#pragma once

#include "engine/scene/component.h"

namespace qf::inline engine {
class Animator;
}

namespace qf::screens {

// The jump of the player's character from the level just won to the next.
class AvatarScroller : public Component {
 public:
  // Stands it on the level below, where the jump will start.
  void AwaitJump();
  void TriggerAnim();
  void OnJumpAnimStart();

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Handle<Animator> animator_;
};

}  // namespace qf::screens
