#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/page_file.h"

namespace qf::inline engine {

struct Glyph;
struct TexturePage;

/// The pages that are on the graphics card. One is uploaded when first drawn, and dropped once it has gone unused for a
/// while, so other themes and closed screens cost no memory. Needs a current GL context throughout.
class TextureCache {
 public:
  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  /// Starts reading a page that is about to be drawn on a worker, so that several are read at once, and puts it on the
  /// card once read, unless the frame has copied its share already. True once it can be bound without waiting; `wait`
  /// waits until it can, whatever the share.
  bool Expect(const TexturePage& page, bool wait = false);
  /// Returns the page's size in texels.
  Vec2 Bind(const TexturePage& page, int unit);
  /// Before a frame's pages are expected, whether or not it is then drawn.
  void BeginFrame() { copiedThisFrame_ = 0; }
  /// Drops pages that have gone unused for a while, as many as a frame's share of the work. True when it dropped one.
  bool EndFrame();
  /// Drops pages that the last frame drawn found unused for a while, as many as a frame's share, also in a frame that
  /// draws nothing. True when it dropped one.
  bool DropDue();
  /// How many of a page's texels fall on one pixel of the window. Where two or more do, the finest detail would never
  /// be seen, and is left out of the graphics card's copy: a quarter of the memory for each level.
  void SetScale(float texelsPerPixel);
  /// How many texels of a page on the card fall on one pixel where the page has that many for each canvas unit.
  float CardTexelsPerPixel(float texelsPerUnit) const {
    return texelsPerUnit * unitsPerPixel_ / static_cast<float>(1 << leftOutLevels_);
  }

  std::size_t PageCount() const { return textures_.size(); }

  /// A page file, or else a PNG, by the file's extension, as the card takes it. Logs why it cannot be read.
  static std::optional<PagePicture> Read(const std::string& file, int leftOutLevels);

 private:
  struct Texture {
    unsigned name = 0;
    Vec2 size;
    std::size_t texels = 0;  // Of all its levels.
    bool usedThisFrame = false;
    bool isDue = false;   // Unused for long enough, and left for a later frame to drop.
    double lastUsed = 0;  // In Time::RealNow().
  };

  static PagePicture Prepare(const std::string& file, int leftOutLevels);
  /// Starts painting the glyphs new on the font's sheet on workers, a share to each. True once all can be uploaded
  /// without waiting; `wait` waits until they can.
  bool ExpectGlyphs(bool wait);
  void UploadNewGlyphs();
  void UploadGlyph(const Glyph& glyph, std::span<const std::uint8_t> cell);
  void GrowGlyphSheet(Texture& sheet, int height);

  using Textures = std::unordered_map<const TexturePage*, Texture>;
  struct Pending {
    std::future<PagePicture> reading;
    std::optional<PagePicture> picture;  // Once read.
    double lastExpected = 0;
    // While it is being copied to the card: the texture, and the level and row where the copy goes on.
    unsigned name = 0;
    std::size_t level = 0;
    int row = 0;
  };
  using Pendings = std::unordered_map<const TexturePage*, Pending>;

  /// Copies a page that has been read to the card, from where the copy stopped, while the frame's share lasts, or all
  /// of it where `whole`: a large page's copy is spread over a few frames. Puts it among the textures once all of it is
  /// there, and returns it then.
  std::optional<Textures::iterator> Copy(Pendings::iterator pending, bool whole);
  /// Lets go of a page that is being read or copied.
  Pendings::iterator Drop(Pendings::iterator pending);

  Textures textures_;
  Pendings pending_;
  std::size_t uploadedGlyphs_ = 0;
  // The cells of the glyphs after those uploaded, in their order, as workers paint them.
  std::deque<std::future<std::vector<std::vector<std::uint8_t>>>> paintingGlyphs_;
  std::size_t startedGlyphs_ = 0;
  int leftOutLevels_ = 0;
  float unitsPerPixel_ = 1;
  std::size_t copiedThisFrame_ = 0;
};

}  // namespace qf::inline engine
