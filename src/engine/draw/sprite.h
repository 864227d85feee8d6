#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace qf::inline engine {

class Attributes;

/// One texture of an atlas. Only a renderer opens the file.
struct TexturePage {
  std::string file;
};

/// Stands for the font's glyph sheet wherever a page is expected.
inline const TexturePage kFontSheet;

/// What an atlas says about one picture.
struct SpriteFrame {
  std::string name;
  const TexturePage* page = nullptr;
  Rect texels;  // On the page, y down.
  Vec2 size;    // Design units, like the slices.
  Vec2 sliceLow, sliceHigh;
  Vec2 pivot{0.5f, 0.5f};
  // On the page, y down: nothing shows through them. Empty ones stand for none.
  std::array<Rect, 2> opaqueTexels{};
  // Texels along each side from every corner, which the picture's cut across its corners starts from: nothing shows
  // beyond it. 0 for none.
  float clearCorner = 0;

  bool IsSliced() const { return sliceLow != Vec2{} || sliceHigh != Vec2{}; }
  /// The texel at a point given from (0, 0), the picture's lower left corner, to (1, 1).
  Vec2 TexelAt(Vec2 point) const {
    return {texels.min.x + (texels.max.x - texels.min.x) * point.x,
            texels.max.y + (texels.min.y - texels.max.y) * point.y};
  }
};

/// How many design units make one world unit.
inline constexpr float kDesignUnitsPerWorldUnit = 100;

/// A reference to a picture of an atlas, as cheap as a pointer and valid for as long as the program runs.
class Sprite {
 public:
  Sprite() = default;
  /// Takes "atlas/name". An empty name gives no sprite; an unknown one does too, and logs an error.
  explicit Sprite(std::string_view name);

  /// Gives no sprite, silently, when the name is unknown.
  static Sprite Find(std::string_view name);

  explicit operator bool() const { return frame_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  std::string_view Name() const { return frame_ ? std::string_view(frame_->name) : std::string_view(); }
  /// In design units.
  Vec2 Size() const { return frame_ ? frame_->size : Vec2{}; }
  const SpriteFrame* Frame() const { return frame_; }

 private:
  const SpriteFrame* frame_ = nullptr;
};

/// The sprite that a template's attribute names, or `fallback` without the attribute. An unknown name is a load error.
Sprite ReadSprite(const Attributes& attributes, std::string_view key, Sprite fallback = {});
/// The same for a name that was read already, such as one of a list.
Sprite RequireSprite(const Attributes& attributes, std::string_view name);

}  // namespace qf::inline engine
