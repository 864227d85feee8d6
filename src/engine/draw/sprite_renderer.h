#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/draw/picture.h"

namespace qf::inline engine {

/// A convex piece of a sprite. A triangle repeats its last corner.
struct SpriteQuad {
  std::array<Vec2, 4> points;  // In the node's space.
  std::array<Vec2, 4> uvs;     // From (0, 0), the sprite's lower left corner, to (1, 1).
};

/// A sprite in the world, with its pivot on the node.
class SpriteRenderer : public Drawable {
 public:
  Sprite GetSprite() const { return picture_.sprite; }
  void SetSprite(Sprite sprite) { picture_.sprite = sprite; }
  void SetSprite(std::string_view name) { picture_.sprite = Sprite(name); }
  void SetMode(PictureMode mode) { picture_.mode = mode; }
  void SetFlip(bool x, bool y = false);

  /// In world units. It follows the sprite until it is set.
  Vec2 Size() const { return size_.value_or(picture_.sprite.Size() / kDesignUnitsPerWorldUnit); }
  void SetSize(std::optional<Vec2> size) { size_ = size; }
  Rect LocalBounds() const;
  /// The upright box around the picture, in the world.
  Rect Bounds() const;

  /// Draws these pieces in place of the whole sprite; with none, the whole sprite again.
  void SetMesh(std::vector<SpriteQuad> mesh);

  void Draw(Painter& painter) const override;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Picture picture_;
  std::optional<Vec2> size_;
  std::vector<SpriteQuad> mesh_;
  Rect meshBounds_;
};

}  // namespace qf::inline engine
