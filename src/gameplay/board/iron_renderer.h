#pragma once

#include <optional>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "gameplay/board/pool_object.h"

namespace qf::inline engine {
class SpriteRenderer;
}

namespace qf::gameplay {

/// The rim of a hole in a plate.
class HoleInIron : public Component, public IPoolObject {
 public:
  void Setup() override {}
  void Release() override {}
};

/// A plate's look: a stained face with real holes in it, over a darker lip and a shadow that always fall downwards.
class IronRenderer : public Component {
 public:
  /// `rank` counts the plates of the same layer before this one on the board.
  void Init(Sprite sprite, int layer, int rank, bool isOverlayIron);
  /// Cuts a hole at a world point and takes the marker as its rim.
  void AddHole(HoleInIron& marker, Vec2 point);
  /// Burns the plate away and then calls back, unless it is released first.
  void Dissolve(Action callback);
  bool IsDissolving() const { return isDissolving_; }
  void Release();

  Sprite GetSprite() const;
  Rect GetBounds() const;
  Color Stain() const;

 protected:
  void Configure(const Attributes& attributes) override;
  void LateUpdate() override;

 private:
  void ShowDissolve(float amount);
  void EndDissolve();

  Handle<SpriteRenderer> face_;
  Handle<SpriteRenderer> lip_;
  Handle<SpriteRenderer> shadow_;
  std::vector<Handle<HoleInIron>> markers_;
  std::optional<float> litRotation_;  // The one that the lip and the shadow were placed for.
  float dissolveSpeed_ = 0.8f;
  float transparentAmount_ = 0.5f;
  bool isDissolving_ = false;
  float dissolveAmount_ = 0;
  Action onDissolved_;
};

}  // namespace qf::gameplay
