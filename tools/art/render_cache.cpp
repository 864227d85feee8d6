/*
 * Renders sprites through a folder of PNG files. A file's name hashes the format version,
 * librsvg's version and the recipe, so a change in one of them leads to another file and old ones
 * need no clearing. A picture that is not kept yet is drawn, encoded and stored, and then decoded
 * just as a kept one is. A list of sprites is shared out among a few threads.
 */
#include "art/render_cache.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <sstream>
#include <stdexcept>

namespace qf::art {
namespace {

constexpr int kFormatVersion = 1;     // Raise it when the same SVG should give other pixels.
constexpr unsigned kMostThreads = 4;  // The build runs several atlases at once.
constexpr std::string_view kPngEnd = "IEND\xae\x42\x60\x82";

std::string Hash(const std::string& text) {
  gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.data(), static_cast<gssize>(text.size()));
  std::string result = digest;
  g_free(digest);
  return result;
}

bool TryWrite(const std::filesystem::path& path, const std::string& bytes) {
  // GLib writes a temporary file and renames it. The second flag relaxes this for a file that does
  // not exist yet, which a system crash may then leave cut short; Png finds that out by the
  // closing bytes.
  return g_file_set_contents_full(
      path.c_str(), bytes.data(), static_cast<gssize>(bytes.size()),
      static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING), 0666,
      nullptr);
}

}  // namespace

RenderCache::RenderCache(std::filesystem::path folder) : folder_(std::move(folder)) {
  // Without the folder nothing is found and no write succeeds, so each picture is simply drawn.
  std::error_code ignored;
  std::filesystem::create_directories(folder_, ignored);
}

std::filesystem::path RenderCache::DefaultFolder() {
  const char* chosen = g_getenv("QUILLFEN_ART_CACHE");
  if (chosen != nullptr && *chosen != '\0') return chosen;
  return std::filesystem::path(g_get_user_cache_dir()) / "quillfen-art";
}

std::string RenderCache::Recipe(const SpriteSource& sprite) {
  return fmt::format("{}x{} {}", sprite.pixelWidth, sprite.pixelHeight, Hash(sprite.svg));
}

std::string RenderCache::Png(const std::string& recipe, const std::function<Bitmap()>& draw) const {
  const auto path = folder_ / (Hash(fmt::format("{} {} {}", kFormatVersion, LIBRSVG_VERSION, recipe)) + ".png");
  std::ostringstream kept;
  kept << std::ifstream(path, std::ios::binary).rdbuf();
  // A missing file reads as empty and one cut short lacks these bytes, so both are drawn anew.
  if (kept.view().ends_with(kPngEnd)) return kept.str();
  std::string png = draw().ToPng();
  TryWrite(path, png);
  return png;
}

Bitmap RenderCache::Render(const SpriteSource& sprite) const {
  const auto draw = [&] { return Bitmap::FromSvg(sprite.svg, sprite.pixelWidth, sprite.pixelHeight); };
  try {
    auto bitmap = Bitmap::FromPng(Png(Recipe(sprite), draw));
    // A kept file may end rightly and still not decode; the sprite is then drawn directly.
    return bitmap ? std::move(*bitmap) : draw();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}: {}", sprite.file, sprite.name, error.what()));
  }
}

std::vector<Bitmap> RenderCache::Render(const std::vector<const SpriteSource*>& sprites) const {
  std::vector<Bitmap> bitmaps(sprites.size());
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers;
  while (workers.size() < std::min<size_t>(kMostThreads, sprites.size())) {
    workers.push_back(std::async(std::launch::async, [&] {
      // Each index is handed out once, so the threads write to different elements without a lock
      // and the pictures keep the sprites' order.
      for (size_t i; (i = next++) < sprites.size();) bitmaps[i] = Render(*sprites[i]);
    }));
  }
  // Passes on a worker's exception. `workers` is declared last and so destroyed first, and its
  // futures wait for threads that still use `bitmaps` and `next`.
  for (auto& worker : workers) worker.get();
  return bitmaps;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  if (!TryWrite(path, bytes)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace qf::art
