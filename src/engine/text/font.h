#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace qf::inline engine {

/// One character's measures, in ems, and its cell on the font's sheet.
struct Glyph {
  unsigned index = 0;
  float advance = 0;
  Vec2 low, high;  // The cell's corners, from the pen on the baseline.
  int sheetX = 0, sheetY = 0, sheetWidth = 0, sheetHeight = 0;

  bool HasInk() const { return sheetWidth > 0; }
};

/// The game's typeface. Glyphs are signed distance fields on one sheet, so one picture of each serves every size and
/// every outline. Measuring only reserves a cell; it is painted when a renderer asks for it.
class Font {
 public:
  /// The sheet's width, and the most rows that it grows to.
  static constexpr int kSheetSize = 2048;
  static constexpr int kEmPixels = 80;
  /// How far the field reaches beyond the ink, which bounds the width of an outline.
  static constexpr int kSpreadPixels = 14;
  static constexpr float kSpread = static_cast<float>(kSpreadPixels) / kEmPixels;
  static constexpr float kCapHeight = 0.73f;

  static Font& Main();

  explicit Font(const std::string& file);
  ~Font();

  /// A character that the typeface lacks gives its "missing" box.
  const Glyph& Find(char32_t character);
  float Kerning(const Glyph& left, const Glyph& right) const;

  /// Every glyph that has a cell, oldest first.
  std::span<const Glyph* const> SheetGlyphs() const;
  /// The rows that those cells need, to the next power of two: the sheet starts small and grows as they fill it.
  int SheetHeight() const;
  /// A glyph's ink, finer than its cell, from which its cell is painted.
  struct Ink {
    std::vector<std::uint8_t> coverage;
    int width = 0, height = 0;
  };
  /// The first and quicker half of painting a glyph, on the thread that measures glyphs.
  Ink Trace(const Glyph& glyph);
  /// The second half, on any thread: the pixels of the glyph's cell, top row first.
  static std::vector<std::uint8_t> Paint(const Ink& ink);

 private:
  struct Face;
  Glyph Measure(unsigned index);
  bool ReserveCell(Glyph& glyph, int width, int height);

  std::unique_ptr<Face> face_;
  std::vector<const Glyph*> sheetGlyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace qf::inline engine
