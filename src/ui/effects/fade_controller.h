#pragma once

#include "engine/scene/component.h"

namespace qf::inline engine {
class CanvasGroup;
class Image;
}  // namespace qf::inline engine

namespace qf::ui {

// The change of scene: a cover closes in around a hole in the shape of the player's avatar, and opens again.
class FadeController : public Component {
 public:
  // Blocks touches until the screen is covered, and ends then.
  Task<> ActionFade();
  // Closing or opening.
  bool IsPlaying() const;

 protected:
  void Configure(const Attributes& attributes) override;
  void Awake() override;

 private:
  void ChangeMask(int avatarId);
  void SetCovered(float share);

  Handle<CanvasGroup> cover_;
  Handle<Image> maskImage_;
  float closeTime_ = 0.5f;
  float holdTime_ = 0.15f;
  float openTime_ = 0.45f;
  float covered_ = 0;
  bool isClosing_ = false;
};

}  // namespace qf::ui
