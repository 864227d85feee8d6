#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace qf::inline engine {

class Font;
struct Glyph;

/// How a text is set into its box.
struct TextFormat {
  float size = 48;
  Vec2 align{0.5f, 0.5f};  // 0 is left or bottom, 1 is right or top.
  float lineHeight = 1.25f;
  float margin = 0;  // Ems kept free at each side, for the outline.
  bool wrap = true;
  bool shrink = true;
  float splitBelow = 0;  // Where whole words would shrink below this size, they are split instead.
  bool markup = true;

  bool operator==(const TextFormat&) const = default;
};

/// The text without its <color> tags.
std::string StripMarkup(std::string_view text);

/// Breaks a UTF-8 text into lines and places its glyphs. Its buffers are kept, so a ticking label allocates nothing.
class TextLayout {
 public:
  struct Letter {
    const Glyph* glyph = nullptr;
    char32_t character = 0;
    float advance = 0;                  // In ems, with the kerning towards the next letter.
    std::optional<std::uint32_t> rgba;  // From markup.
    Vec2 pen;                           // On the baseline, from the box's lower left corner.
  };

  /// A side of the box that is zero sets no limit.
  void Set(Font& font, std::string_view text, const TextFormat& format, Vec2 box);

  std::span<const Letter> Letters() const { return letters_; }
  /// After shrinking.
  float FontSize() const { return fontSize_; }
  Vec2 Size() const { return size_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }

 private:
  struct Line {
    std::size_t begin, end;
    float width;  // In ems, without trailing spaces.
  };

  void Shape(Font& font, std::string_view text, bool markup);
  void BreakLines(float widest, bool splitWords);
  /// Breaks the lines at this font size, and tells whether they stay inside the box.
  bool TrySize(float fontSize, const TextFormat& format, Vec2 box, bool splitWords);
  void Shrink(const TextFormat& format, Vec2 box);
  void Place(const TextFormat& format, Vec2 box);

  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  float fontSize_ = 0;
  Vec2 size_;
};

}  // namespace qf::inline engine
