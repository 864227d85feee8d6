#include "engine/draw/texture_cache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/draw/page_file.h"
#include "engine/draw/sprite.h"
#include "engine/text/font.h"

namespace qf::inline engine {
namespace {

// Long enough to come back to a page just closed; reading a page again costs a worker a few milliseconds. In the game's
// real time, which is the clock's in the window, and which a driver that plays faster than the clock moves as the game
// would see it.
constexpr double kKeepUnusedSeconds = 5;
// A frame's share of the work of putting pages on the card, in texels copied, but for the pages that it cannot be drawn
// without: about 2.5 ms of the main thread's time with software GL. Making a page's texture costs software GL more than
// copying into it, as its memory is new to the process: it counts twice the texels of all its levels, and a frame makes
// one only while its share lasts, so that a frame makes at most one large page (some 15 ms for 2048 texels a side).
constexpr std::size_t kCopiedTexelsPerFrame = 2'000'000;
constexpr std::size_t kMadeTexelWeight = 2;
// Painting a glyph's cell costs about a millisecond, and a page of new text can bring dozens: they are shared among
// this many workers.
constexpr std::size_t kGlyphWorkers = 4;
// Letting go of a page costs software GL some time too, most of it for pages it has just drawn from: a frame drops
// unused pages of this many texels at most, beyond the first.
constexpr std::size_t kDroppedTexelsPerFrame = 6'000'000;

void SetFiltering(GLint minifying) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

// A page that cannot be read becomes one clear texel, so it is reported once and not in every frame. Made on a worker.
PagePicture TextureCache::Prepare(const std::string& file, int leftOutLevels) {
  return Read(file, leftOutLevels).value_or(PagePicture{.size = {1, 1}, .levels = {Bitmap{1, 1, {Pixel{}}}}});
}

std::optional<PagePicture> TextureCache::Read(const std::string& file, int leftOutLevels) {
  leftOutLevels = std::clamp(leftOutLevels, 0, kSmallestMipLevel);
  if (file.ends_with(".png")) {
    std::optional<Bitmap> bitmap = LoadPng(file);
    return bitmap ? std::optional(MakePagePicture(std::move(*bitmap), leftOutLevels)) : std::nullopt;
  }
  try {
    return ReadPageFile(file, leftOutLevels);
  } catch (const std::exception& error) {
    log::Error("{}", error.what());
    return std::nullopt;
  }
}

TextureCache::~TextureCache() {
  for (const auto& [page, texture] : textures_) glDeleteTextures(1, &texture.name);
  for (const auto& [page, pending] : pending_) glDeleteTextures(1, &pending.name);
}

Vec2 TextureCache::Bind(const TexturePage& page, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (&page == &kFontSheet) {
    Texture& sheet = textures_[&page];
    if (const int height = Font::Main().SheetHeight(); height > sheet.size.y) GrowGlyphSheet(sheet, height);
    glBindTexture(GL_TEXTURE_2D, sheet.name);
    UploadNewGlyphs();
    return sheet.size;
  }
  auto entry = textures_.find(&page);
  if (entry == textures_.end()) {
    // Drawn before it was expected, or before it was read: the frame waits for it.
    auto pending = pending_.find(&page);
    if (pending == pending_.end()) {
      pending = pending_.emplace(&page, Pending{}).first;
      pending->second.picture = Prepare(page.file, leftOutLevels_);
    }
    entry = *Copy(pending, true);
  }
  glBindTexture(GL_TEXTURE_2D, entry->second.name);
  entry->second.usedThisFrame = true;
  return entry->second.size;
}

std::optional<TextureCache::Textures::iterator> TextureCache::Copy(Pendings::iterator pending, bool whole) {
  Pending& copy = pending->second;
  if (!copy.picture) copy.picture = copy.reading.get();
  const std::vector<Bitmap>& levels = copy.picture->levels;
  std::size_t texels = 0;
  for (const Bitmap& level : levels) texels += static_cast<std::size_t>(level.width) * level.height;
  if (copy.name == 0) {
    if (!whole && copiedThisFrame_ >= kCopiedTexelsPerFrame) return std::nullopt;
    glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // All levels at once: made level by level, software GL makes the texture's memory again for each.
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, levels[0].width, levels[0].height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()) - 1);
    SetFiltering(GL_LINEAR_MIPMAP_NEAREST);
    copiedThisFrame_ += kMadeTexelWeight * texels;
  } else {
    glBindTexture(GL_TEXTURE_2D, copy.name);
  }
  for (; copy.level < levels.size(); ++copy.level, copy.row = 0) {
    const Bitmap& bitmap = levels[copy.level];
    while (copy.row < bitmap.height) {
      const auto width = static_cast<std::size_t>(bitmap.width);
      const std::size_t share = copiedThisFrame_ < kCopiedTexelsPerFrame ? kCopiedTexelsPerFrame - copiedThisFrame_ : 0;
      if (!whole && share == 0) return std::nullopt;
      const int rows =
          whole ? bitmap.height - copy.row : std::clamp(static_cast<int>(share / width), 1, bitmap.height - copy.row);
      glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(copy.level), 0, copy.row, bitmap.width, rows, GL_RGBA,
                      GL_UNSIGNED_BYTE, bitmap.pixels.data() + copy.row * width);
      copiedThisFrame_ += rows * width;
      copy.row += rows;
    }
  }
  const auto entry = textures_.try_emplace(pending->first).first;
  entry->second.name = std::exchange(copy.name, 0);
  entry->second.size = copy.picture->size;
  entry->second.texels = texels;
  entry->second.usedThisFrame = true;
  pending_.erase(pending);
  return entry;
}

TextureCache::Pendings::iterator TextureCache::Drop(Pendings::iterator pending) {
  if (pending->second.name != 0) glDeleteTextures(1, &pending->second.name);
  return pending_.erase(pending);
}

bool TextureCache::Expect(const TexturePage& page, bool wait) {
  if (&page == &kFontSheet) return ExpectGlyphs(wait);
  // A page on screen is in use, though a partial painting may not bind it.
  if (const auto texture = textures_.find(&page); texture != textures_.end()) {
    texture->second.usedThisFrame = true;
    return true;
  }
  auto pending = pending_.find(&page);
  if (pending == pending_.end()) {
    pending =
        pending_.emplace(&page, Pending{.reading = std::async(std::launch::async, &Prepare, page.file, leftOutLevels_)})
            .first;
  }
  pending->second.lastExpected = Time::RealNow();
  Pending& waiting = pending->second;
  if (wait && !waiting.picture) waiting.reading.wait();
  const bool isRead = waiting.picture || waiting.reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  // A page that has been read goes onto the card while the frame's share of copying lasts: copying takes the main
  // thread some milliseconds a million texels, so those of a new screen, and a large page, are spread over a few
  // frames.
  return isRead && Copy(pending, wait).has_value();
}

void TextureCache::SetScale(float texelsPerPixel) {
  unitsPerPixel_ = texelsPerPixel;
  int levels = 0;
  while (levels < kSmallestMipLevel && texelsPerPixel >= 2 * (1 << levels)) ++levels;
  if (levels == leftOutLevels_) return;
  leftOutLevels_ = levels;
  for (auto pending = pending_.begin(); pending != pending_.end();) pending = Drop(pending);
  // The pictures come back at the new detail as they are drawn; the glyphs stay, being drawn at every size.
  for (auto entry = textures_.begin(); entry != textures_.end();) {
    if (entry->first == &kFontSheet) {
      ++entry;
      continue;
    }
    glDeleteTextures(1, &entry->second.name);
    entry = textures_.erase(entry);
  }
}

bool TextureCache::ExpectGlyphs(bool wait) {
  Font& font = Font::Main();
  const std::span<const Glyph* const> glyphs = font.SheetGlyphs();
  if (startedGlyphs_ < glyphs.size()) {
    const std::size_t count = glyphs.size() - startedGlyphs_;
    const std::size_t share = (count + kGlyphWorkers - 1) / kGlyphWorkers;
    for (std::size_t first = startedGlyphs_; first < glyphs.size(); first += share) {
      // FreeType serves one thread at a time: the ink is traced here, and the far longer painting of the cell from
      // it is the worker's.
      std::vector<Font::Ink> inks;
      for (const Glyph* glyph : glyphs.subspan(first, std::min(share, glyphs.size() - first))) {
        inks.push_back(font.Trace(*glyph));
      }
      paintingGlyphs_.push_back(std::async(std::launch::async, [inks = std::move(inks)] {
        std::vector<std::vector<std::uint8_t>> cells;
        for (const Font::Ink& ink : inks) cells.push_back(Font::Paint(ink));
        return cells;
      }));
    }
    startedGlyphs_ = glyphs.size();
  }
  for (const auto& cells : paintingGlyphs_) {
    if (wait) cells.wait();
    if (cells.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  }
  return true;
}

void TextureCache::UploadNewGlyphs() {
  ExpectGlyphs(false);
  const std::span<const Glyph* const> glyphs = Font::Main().SheetGlyphs();
  for (; !paintingGlyphs_.empty(); paintingGlyphs_.pop_front()) {
    for (const std::vector<std::uint8_t>& cell : paintingGlyphs_.front().get()) {
      UploadGlyph(*glyphs[uploadedGlyphs_++], cell);
    }
  }
}

void TextureCache::UploadGlyph(const Glyph& glyph, std::span<const std::uint8_t> cell) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, glyph.sheetX, glyph.sheetY, glyph.sheetWidth, glyph.sheetHeight, GL_RED,
                  GL_UNSIGNED_BYTE, cell.data());
}

// The sheet grows downwards, and the glyphs painted so far are copied on the card, as painting them again would take a
// while. What no glyph covers is clear, as filtering reads a little round each cell.
void TextureCache::GrowGlyphSheet(Texture& sheet, int height) {
  GLuint grown = 0;
  glGenTextures(1, &grown);
  glBindTexture(GL_TEXTURE_2D, grown);
  const std::vector<std::uint8_t> clear(static_cast<std::size_t>(Font::kSheetSize) * height);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kSheetSize, height, 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
  SetFiltering(GL_LINEAR);
  if (sheet.name != 0) {
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    GLuint frame = 0;
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sheet.name, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, Font::kSheetSize, static_cast<GLsizei>(sheet.size.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    glDeleteFramebuffers(1, &frame);
    glDeleteTextures(1, &sheet.name);
  }
  sheet.name = grown;
  sheet.size = {Font::kSheetSize, static_cast<float>(height)};
}

bool TextureCache::EndFrame() {
  const double now = Time::RealNow();
  // A page read for a frame that was never drawn.
  bool dropped = false;
  for (auto pending = pending_.begin(); pending != pending_.end();) {
    const bool isUnused = now - pending->second.lastExpected > kKeepUnusedSeconds;
    pending = isUnused ? Drop(pending) : std::next(pending);
    dropped = dropped || isUnused;
  }
  for (auto& [page, texture] : textures_) {
    if (texture.usedThisFrame || page == &kFontSheet) texture.lastUsed = now;
    texture.usedThisFrame = false;
    texture.isDue = now - texture.lastUsed > kKeepUnusedSeconds;
  }
  return DropDue() || dropped;
}

bool TextureCache::DropDue() {
  std::size_t droppedTexels = 0;
  bool dropped = false;
  for (auto entry = textures_.begin(); entry != textures_.end() && droppedTexels < kDroppedTexelsPerFrame;) {
    Texture& texture = entry->second;
    if (!texture.isDue || texture.usedThisFrame) {
      ++entry;
      continue;
    }
    droppedTexels += texture.texels;
    glDeleteTextures(1, &texture.name);
    entry = textures_.erase(entry);
    dropped = true;
  }
  return dropped;
}

}  // namespace qf::inline engine
