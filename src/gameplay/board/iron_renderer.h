#pragma once

#include <optional>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/component.h"
#include "gameplay/board/pool_object.h"

namespace qf::gameplay {

/// The rim of a hole in a plate.
class HoleInIron : public Component, public IPoolObject {
 public:
  void Setup() override {}
  void Release() override {}
};

/// A plate's look: a stained face with real holes in it, over a darker lip and a shadow that always fall downwards.
/// Nothing of it is drawn below the lower edge of its board's frame.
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
  /// Nothing of the plate is drawn below the lower edge of its board's frame: a plate that hangs or falls past it
  /// goes out of sight there, and never crosses what lies below the board.
  void CutAtBoardEdge();
  void ShowWhole();
  void EndDissolve();

  Handle<SpriteRenderer> face_;
  Handle<SpriteRenderer> lip_;
  Handle<SpriteRenderer> shadow_;
  std::vector<Handle<HoleInIron>> markers_;
  std::vector<Rect> rims_;        // Each marker's whole picture, in its space.
  Rect picture_;                  // The whole picture of each part, in its space.
  std::vector<SpriteQuad> mesh_;  // The face and the lip with their holes cut; none when whole.
  bool isCut_ = false;
  std::optional<float> litRotation_;  // The one that the lip and the shadow were placed for.
  float dissolveSpeed_ = 0.8f;
  float transparentAmount_ = 0.5f;
  bool isDissolving_ = false;
  float dissolveAmount_ = 0;
  Action onDissolved_;
};

}  // namespace qf::gameplay
