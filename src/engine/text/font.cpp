/*
 * Loads a font through FreeType and lays out its glyphs on a sheet of distance fields. `Find`
 * measures a glyph at first use, and `ReserveCell` gives it room; its pixels come from `Trace`,
 * which renders the outline, and `Paint`, which turns that ink into a field. FreeType works at
 * `kOversampling` times the sheet's resolution, while glyph metrics are in ems. A face has a
 * single glyph slot, so `Measure` and `Trace` each load their glyph before reading it.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/text/distance_field.h"

namespace qf::inline engine {
namespace {

constexpr char kMainFont[] = "fonts/main.otf";
constexpr int kOversampling = 2;
constexpr int kSubpixels = 64;  // FreeType's fixed point.
constexpr float kUnitsPerPixel = kOversampling * kSubpixels;
constexpr float kUnitsPerEm = kUnitsPerPixel * Font::kEmPixels;
// Unhinted outlines keep their proportions, and without embedded bitmaps there is an outline to
// measure.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

}  // namespace

struct Font::Face {
  // This also closes the face opened from the library.
  ~Face() { FT_Done_FreeType(library); }

  bool Load(unsigned index) const { return face && FT_Load_Glyph(face, index, kLoadFlags) == 0; }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::unordered_map<unsigned, Glyph> glyphs;
};

Font& Font::Main() {
  static Font font(Assets::Get().Locate(kMainFont).value_or(kMainFont));
  return font;
}

Font::Font(const std::string& file) : face_(std::make_unique<Face>()) {
  if (FT_Init_FreeType(&face_->library) != 0 || FT_New_Face(face_->library, file.c_str(), 0, &face_->face) != 0) {
    log::Error("Cannot load the font {}", file);
    // With a null face `Load` fails and `Find` uses index 0, so text in a missing font is blank
    // and has no width.
    face_->face = nullptr;
    return;
  }
  FT_Set_Pixel_Sizes(face_->face, 0, kEmPixels * kOversampling);
}

Font::~Font() = default;

const Glyph& Font::Find(char32_t character) {
  const unsigned index = face_->face ? FT_Get_Char_Index(face_->face, character) : 0;
  // Keyed by glyph index, so characters that the font lacks share entry 0. Map entries do not
  // move, which keeps the pointers in `sheetGlyphs_` and the returned references valid.
  const auto [entry, isNew] = face_->glyphs.try_emplace(index);
  if (isNew) {
    entry->second = Measure(index);
    if (entry->second.HasInk()) sheetGlyphs_.push_back(&entry->second);
  }
  return entry->second;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
  FT_Vector shift{};
  if (face_->face) FT_Get_Kerning(face_->face, left.index, right.index, FT_KERNING_UNFITTED, &shift);
  return shift.x / kUnitsPerEm;
}

std::span<const Glyph* const> Font::SheetGlyphs() const { return sheetGlyphs_; }

int Font::SheetHeight() const {
  // A few screens' texts take a tenth of the whole sheet.
  constexpr int kFewestRows = 256;
  // Rounded up to a power of two: shelves that end at row 340 give 512, unless the sheet itself is
  // smaller.
  return std::min(kSheetSize, static_cast<int>(
                                  std::bit_ceil(static_cast<unsigned>(std::max(kFewestRows, shelfY_ + shelfHeight_)))));
}

Glyph Font::Measure(unsigned index) {
  Glyph glyph{.index = index};
  if (!face_->Load(index)) return glyph;
  const FT_GlyphSlot slot = face_->face->glyph;
  glyph.advance = slot->advance.x / kUnitsPerEm;
  // A space keeps its advance but takes no cell.
  if (slot->outline.n_points == 0) return glyph;

  FT_BBox box;
  FT_Outline_Get_CBox(&slot->outline, &box);
  // Rounds outwards to whole sheet pixels, then adds the spread, so that the field has room to
  // fade around the shape. A sheet pixel is 2 * 64 = 128 units, so xMin = 300 lies at 2.34 and
  // gives 2 minus the spread.
  const float left = std::floor(box.xMin / kUnitsPerPixel) - kSpreadPixels;
  const float bottom = std::floor(box.yMin / kUnitsPerPixel) - kSpreadPixels;
  const float right = std::ceil(box.xMax / kUnitsPerPixel) + kSpreadPixels;
  const float top = std::ceil(box.yMax / kUnitsPerPixel) + kSpreadPixels;
  glyph.low = {left / kEmPixels, bottom / kEmPixels};
  glyph.high = {right / kEmPixels, top / kEmPixels};
  if (!ReserveCell(glyph, static_cast<int>(right - left), static_cast<int>(top - bottom))) {
    log::Warning("The font sheet is full: glyph {} is left blank", index);
  }
  return glyph;
}

bool Font::ReserveCell(Glyph& glyph, int width, int height) {
  // Cells fill a shelf from left to right, and the next shelf starts below the tallest of them:
  // heights of 20 and 26 move it down by 26.
  if (shelfX_ + width > kSheetSize) {
    shelfY_ += shelfHeight_;
    shelfX_ = shelfHeight_ = 0;
  }
  if (shelfY_ + height > kSheetSize) return false;
  glyph.sheetX = shelfX_;
  glyph.sheetY = shelfY_;
  glyph.sheetWidth = width;
  glyph.sheetHeight = height;
  shelfX_ += width;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

Font::Ink Font::Trace(const Glyph& glyph) {
  const int width = glyph.sheetWidth * kOversampling;
  const int height = glyph.sheetHeight * kOversampling;
  std::vector<std::uint8_t> coverage(width * height);
  if (face_->Load(glyph.index)) {
    FT_Outline& outline = face_->face->glyph->outline;
    // Moves the cell's lower left corner to the origin: a left edge at sheet pixel -3 shifts the
    // outline by 3 * 128 = 384 units.
    FT_Outline_Translate(&outline, std::lround(-glyph.low.x * kUnitsPerEm), std::lround(-glyph.low.y * kUnitsPerEm));
    const FT_Bitmap bitmap{.rows = static_cast<unsigned>(height),
                           .width = static_cast<unsigned>(width),
                           .pitch = width,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(face_->library, &outline, &bitmap);
  }
  return {std::move(coverage), width, height};
}

std::vector<std::uint8_t> Font::Paint(const Ink& ink) {
  // `Trace` made the ink `kOversampling` times the cell's size, so both sides divide evenly and
  // the field fits the cell.
  return MakeDistanceField(ink.coverage, ink.width, ink.height, kOversampling, kSpreadPixels);
}

}  // namespace qf::inline engine
