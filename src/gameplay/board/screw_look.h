#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/bus/payloads.h"

namespace qf::gameplay {

struct ThemeScrewSO;

/// The skin that the player has chosen.
ScrewSkin EquippedScrewSkin();

/// A screw's pictures: the icon while it is seated, and head and thread while it is lifted.
class ScrewDisplay : public Component {
 public:
  void SetSkin(const ScrewSkin& skin);
  void SetTheme(const ThemeScrewSO& theme);
  void InitSortingOrder(int order);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Handle<SpriteRenderer> icon_;
  Handle<SpriteRenderer> head_;
  Handle<SpriteRenderer> thread_;
  Handle<SpriteRenderer> shadow_;
  Handle<SpriteRenderer> ring_;
  Handle<SpriteRenderer> glow_;
};

/// A screw's animations. A new one ends whichever this screw was playing.
class ScrewMovement : public Component {
 public:
  /// The seated look, at once.
  void Setup();
  /// Unscrews, then leans out of the hole.
  void MoveUp();
  void MoveDown();
  /// Shakes its head at a tap that cannot lift it.
  void Refuse();
  void ChangeDisplay(bool showIcon);
  bool IsShowingIcon() const { return icon_->IsActiveSelf(); }
  void MoveThreadUp();
  void RotateIconFullCircle(float duration);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Tween BeginSequence();

  Handle<Node> icon_;
  Handle<Node> head_;
  Handle<Node> thread_;
  Handle<Node> shadow_;
  Tween running_;
  float eulerRot_ = 227.2f;
  Vec2 headTarget_{0.218f, 0.127f};
  float threadRot_ = 301.95f;
  Vec2 threadScaleOrigin_{0.25f, 0.25f};
  Vec2 threadScaleTarget_{0.25f, 0.25f};
  float rotDuration_ = 0.2f;
  float moveDuration_ = 0.2f;
};

}  // namespace qf::gameplay
