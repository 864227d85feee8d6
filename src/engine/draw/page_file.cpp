/*
 * Builds an atlas page's premultiplied mipmap levels and stores them in, or loads them from, a
 * compressed file. WritePageFile packs what MakePagePicture makes with no level left out;
 * ReadPageFile checks the header and total size before it unpacks the levels asked for. Reader and
 * writer share the mark, the level count and the side limit, so a change to the layout must be
 * made in both.
 */
#include "engine/draw/page_file.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <utility>

namespace qf::inline engine {
namespace {

// The file: this mark, then the page's width, height and number of levels, then for each level its compressed size,
// then the levels, finest first. Numbers are 32 bits, least significant byte first.
constexpr std::array<char, 8> kMark{'Q', 'F', 'P', 'A', 'G', 'E', '\0', '\1'};
// Counts level 0 too.
constexpr int kLevels = kSmallestMipLevel + 1;
// Larger would cost the build time for a few per cent.
constexpr int kCompression = 6;
// Larger than the art tool makes: a damaged size is refused before it costs the memory.
constexpr std::uint32_t kLargestSide = 4096;

// Each texel the average of the four beneath it, of premultiplied colours.
Bitmap HalfSize(const Bitmap& from) {
  // An odd side rounds down, so a width of 5 becomes 2 and its last column is dropped. A side of 1
  // stays 1, and `at` then repeats its only texel.
  Bitmap to{std::max(1, from.width / 2), std::max(1, from.height / 2)};
  to.pixels.resize(static_cast<std::size_t>(to.width) * to.height);
  const auto at = [&](int x, int y) -> const Pixel& {
    return from.At(std::min(x, from.width - 1), std::min(y, from.height - 1));
  };
  for (int y = 0; y < to.height; ++y) {
    for (int x = 0; x < to.width; ++x) {
      const Pixel &a = at(2 * x, 2 * y), &b = at(2 * x + 1, 2 * y), &c = at(2 * x, 2 * y + 1),
                  &d = at(2 * x + 1, 2 * y + 1);
      Pixel& pixel = to.pixels[static_cast<std::size_t>(y) * to.width + x];
      for (int channel = 0; channel < 4; ++channel) {
        // Adding 2 rounds to nearest: 1, 1, 0 and 0 give 1.
        pixel[channel] = static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
      }
    }
  }
  return to;
}

// The file doesn't store the levels' sides, so this must agree with repeated halving in HalfSize:
// 13 gives 6, then 3, and 13 >> 2 is 3 as well.
int LevelSide(std::uint32_t side, int level) { return std::max(1, static_cast<int>(side >> level)); }

void Put(std::string& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((value >> shift) & 0xff));
}

std::uint32_t Take(const std::array<unsigned char, 4>& bytes) {
  // The top byte is widened before its shift because 128 or more shifted by 24 doesn't fit an int.
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

[[noreturn]] void Fail(const std::string& file, const std::string& why) {
  throw std::runtime_error("The page " + file + " " + why);
}

}  // namespace

PagePicture MakePagePicture(Bitmap straight, int leftOutLevels) {
  PagePicture picture{.size = {static_cast<float>(straight.width), static_cast<float>(straight.height)}};
  for (Pixel& pixel : straight.pixels) {
    // Done before any halving, so that the colour of transparent texels doesn't bleed into the
    // averages. Adding 127 rounds to nearest: 200 at alpha 128 becomes 100.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
  // Levels left out are still computed, as each is made from the one before. Leaving out 1 returns
  // the half and quarter sizes.
  for (int level = 0; level < leftOutLevels; ++level) straight = HalfSize(straight);
  picture.levels.push_back(std::move(straight));
  for (int level = leftOutLevels; level < kSmallestMipLevel; ++level) {
    picture.levels.push_back(HalfSize(picture.levels.back()));
  }
  return picture;
}

void WritePageFile(const Bitmap& straight, const std::string& file) {
  if (std::cmp_greater(straight.width, kLargestSide) || std::cmp_greater(straight.height, kLargestSide)) {
    Fail(file, "would be larger than the game reads");
  }
  const PagePicture picture = MakePagePicture(straight, 0);
  // The sizes gather in `head` while the packed levels wait in `body`, since all the sizes precede
  // the first level.
  std::string head(kMark.begin(), kMark.end());
  Put(head, straight.width);
  Put(head, straight.height);
  Put(head, kLevels);
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), &ZSTD_freeCCtx);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kCompression);
  // So that a damaged level is found, not drawn.
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
  std::string body;
  for (const Bitmap& level : picture.levels) {
    const std::size_t size = level.pixels.size() * sizeof(Pixel);
    // The bound is zstd's worst case, so even incompressible pixels fit.
    std::string packed(ZSTD_compressBound(size), '\0');
    const std::size_t packedSize =
        ZSTD_compress2(context.get(), packed.data(), packed.size(), level.pixels.data(), size);
    if (ZSTD_isError(packedSize)) Fail(file, std::string("cannot be compressed: ") + ZSTD_getErrorName(packedSize));
    Put(head, static_cast<std::uint32_t>(packedSize));
    body.append(packed.data(), packedSize);
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << head << body;
  // Flushing here brings out a failed write while it can still be reported; the destructor would
  // swallow it.
  if (!out.flush()) Fail(file, "cannot be written");
}

PagePicture ReadPageFile(const std::string& file, int leftOutLevels) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Fail(file, "cannot be opened");
  std::array<char, kMark.size()> mark{};
  const auto number = [&] {
    std::array<unsigned char, 4> bytes{};
    if (!in.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) Fail(file, "ends too soon");
    return Take(bytes);
  };
  in.seekg(0, std::ios::end);
  const auto fileSize = static_cast<std::uint64_t>(std::max<std::streamoff>(in.tellg(), 0));
  in.seekg(0);
  if (!in.read(mark.data(), mark.size()) || mark != kMark) Fail(file, "is not a page file of this version");
  const std::uint32_t width = number(), height = number();
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) Fail(file, "has an unlikely size");
  if (number() != kLevels) Fail(file, "has another number of levels");
  std::array<std::uint32_t, kLevels> packedSizes{};
  // The position is 20 after the mark and three numbers, and the size table adds 12. The sum is 64
  // bits wide so that damaged sizes can't wrap round to a match.
  std::uint64_t wholeSize = static_cast<std::uint64_t>(in.tellg()) + sizeof(packedSizes);
  for (std::uint32_t& size : packedSizes) {
    size = number();
    wholeSize += size;
  }
  // Passing this also bounds each packed size by the file's length before memory is reserved for
  // it.
  if (wholeSize != fileSize) Fail(file, "has been cut short or added to");

  // At least the smallest level is read, however many are to be left out.
  leftOutLevels = std::clamp(leftOutLevels, 0, kSmallestMipLevel);
  PagePicture picture{.size = {static_cast<float>(width), static_cast<float>(height)}};
  std::string packed;
  for (int level = 0; level < kLevels; ++level) {
    if (level < leftOutLevels) {
      // Skipped levels are neither unpacked nor checked for damage.
      if (!in.seekg(packedSizes[level], std::ios::cur)) Fail(file, "ends too soon");
      continue;
    }
    packed.resize(packedSizes[level]);
    if (!in.read(packed.data(), static_cast<std::streamsize>(packed.size()))) Fail(file, "ends too soon");
    Bitmap bitmap{LevelSide(width, level), LevelSide(height, level)};
    const std::size_t size = static_cast<std::size_t>(bitmap.width) * bitmap.height * sizeof(Pixel);
    // The frame must declare exactly the bytes that the level's sides call for; zstd's codes for
    // an unknown size or an error are huge values and fail here too.
    if (ZSTD_getFrameContentSize(packed.data(), packed.size()) != size) Fail(file, "is damaged");
    bitmap.pixels.resize(size / sizeof(Pixel));
    // A checksum mismatch comes back as an error code, which is also unequal to `size`.
    if (ZSTD_decompress(bitmap.pixels.data(), size, packed.data(), packed.size()) != size) Fail(file, "is damaged");
    picture.levels.push_back(std::move(bitmap));
  }
  return picture;
}

}  // namespace qf::inline engine
