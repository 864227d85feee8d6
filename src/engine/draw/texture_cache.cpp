#include "engine/draw/texture_cache.h"

#include <GLES3/gl3.h>

#include "engine/draw/bitmap.h"
#include "engine/draw/sprite.h"
#include "engine/text/font.h"

namespace qf::inline engine {
namespace {

constexpr std::chrono::seconds kKeepUnused{20};
// Smaller levels would mix neighbouring sprites across the atlas's padding.
constexpr int kSmallestMipLevel = 2;

void SetFiltering(GLint minifying) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// A page that cannot be read becomes one clear texel, so it is reported once and not in every frame.
Vec2 UploadPicture(const std::string& file) {
  Bitmap bitmap = LoadPng(file).value_or(Bitmap{1, 1, {Pixel{}}});
  for (Pixel& pixel : bitmap.pixels) {
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
  glGenerateMipmap(GL_TEXTURE_2D);
  SetFiltering(GL_LINEAR_MIPMAP_NEAREST);
  return {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
}

Vec2 CreateFontSheet() {
  const std::vector<std::uint8_t> blank(Font::kSheetSize * Font::kSheetSize);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kSheetSize, Font::kSheetSize, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
  SetFiltering(GL_LINEAR);
  return {Font::kSheetSize, Font::kSheetSize};
}

}  // namespace

TextureCache::~TextureCache() {
  for (const auto& [page, texture] : textures_) glDeleteTextures(1, &texture.name);
}

Vec2 TextureCache::Bind(const TexturePage& page, int unit) {
  const bool isFont = &page == &kFontSheet;
  const auto [entry, isNew] = textures_.try_emplace(&page);
  Texture& texture = entry->second;
  if (isNew) glGenTextures(1, &texture.name);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture.name);
  if (isNew) texture.size = isFont ? CreateFontSheet() : UploadPicture(page.file);
  if (isFont) UploadNewGlyphs();
  texture.usedThisFrame = true;
  return texture.size;
}

void TextureCache::UploadNewGlyphs() {
  Font& font = Font::Main();
  for (const Glyph* glyph : font.SheetGlyphs().subspan(uploadedGlyphs_)) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, glyph->sheetX, glyph->sheetY, glyph->sheetWidth, glyph->sheetHeight, GL_RED,
                    GL_UNSIGNED_BYTE, font.Paint(*glyph).data());
    ++uploadedGlyphs_;
  }
}

void TextureCache::EndFrame() {
  const auto now = std::chrono::steady_clock::now();
  for (auto entry = textures_.begin(); entry != textures_.end();) {
    Texture& texture = entry->second;
    if (texture.usedThisFrame || entry->first == &kFontSheet) texture.lastUsed = now;
    texture.usedThisFrame = false;
    if (now - texture.lastUsed > kKeepUnused) {
      glDeleteTextures(1, &texture.name);
      entry = textures_.erase(entry);
    } else {
      ++entry;
    }
  }
}

}  // namespace qf::inline engine
