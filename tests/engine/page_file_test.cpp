/*
 * Writes a small known bitmap as a page file and checks what ReadPageFile returns for it, level by
 * level. The same picture saved as a PNG and read through TextureCache must give equal levels, and
 * damaged files must be refused with a fitting reason. The tests share a fixture that gives them a
 * temporary folder, the path of the page file in it and raw access to its bytes.
 */
#include "engine/draw/page_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/draw/texture_cache.h"

namespace qf {
namespace {

namespace fs = std::filesystem;

class PageFileTest : public testing::Test {
 protected:
  // mkdtemp replaces the X's in the string it is given and creates the folder, so the pattern has
  // to be a writable string of its own. The page file itself does not exist until a test writes
  // it.
  PageFileTest() {
    std::string pattern = fs::temp_directory_path() / "quillfen-page-XXXXXX";
    root_ = mkdtemp(pattern.data());
    file_ = (root_ / "toys-0.page").string();
  }
  ~PageFileTest() override { fs::remove_all(root_); }

  // Left half opaque red, right half half-clear white; 6 by 4, so that the smallest level is 1 by 1.
  static Bitmap Straight() {
    Bitmap bitmap{6, 4};
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        bitmap.pixels.push_back(x < 3 ? Pixel{255, 0, 0, 255} : Pixel{255, 255, 255, 128});
      }
    }
    return bitmap;
  }

  std::string Bytes() const {
    std::ifstream in(file_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The temporary stream closes at the end of the statement, so the bytes are in the file before a
  // test reads it.
  void SetBytes(const std::string& bytes) const { std::ofstream(file_, std::ios::binary | std::ios::trunc) << bytes; }

  fs::path root_;
  std::string file_;
};

// The file holds what the card takes: premultiplied levels, of which a small window reads only the coarser.
TEST_F(PageFileTest, ReadsBackThePremultipliedLevelsThatAreDrawn) {
  WritePageFile(Straight(), file_);
  const PagePicture whole = ReadPageFile(file_, 0);
  ASSERT_EQ(whole.levels.size(), 3u);
  EXPECT_EQ(whole.size, (Vec2{6, 4}));
  EXPECT_EQ(whole.levels[0].At(0, 0), (Pixel{255, 0, 0, 255}));
  // White at an alpha of 128 is stored as 128 in the colours too, since they are multiplied by
  // alpha.
  EXPECT_EQ(whole.levels[0].At(5, 3), (Pixel{128, 128, 128, 128}));
  EXPECT_EQ(whole.levels[1].width, 3);
  EXPECT_EQ(whole.levels[2].width, 1);
  // Two red texels and two white ones, averaged.
  EXPECT_EQ(whole.levels[1].At(1, 0), (Pixel{192, 64, 64, 192}));

  // With one level left out, the list starts at the 3 by 2 level, so its index 0 is index 1 of the
  // whole.
  const PagePicture small = ReadPageFile(file_, 1);
  ASSERT_EQ(small.levels.size(), 2u);
  EXPECT_EQ(small.size, whole.size) << "the page's own size, whatever is left out";
  EXPECT_EQ(small.levels[0].pixels, whole.levels[1].pixels);
  EXPECT_EQ(small.levels[1].pixels, whole.levels[2].pixels);
}

TEST_F(PageFileTest, APngPageGivesTheSamePicture) {
  const std::string png = (root_ / "toys-0.png").string();
  ASSERT_TRUE(SavePng(Straight(), png));
  WritePageFile(Straight(), file_);
  for (int leftOut = 0; leftOut <= kSmallestMipLevel; ++leftOut) {
    const PagePicture fromPng = TextureCache::Read(png, leftOut).value(), fromFile = ReadPageFile(file_, leftOut);
    // The counts must match before the loop below, which indexes both lists by the same number.
    ASSERT_EQ(fromPng.levels.size(), fromFile.levels.size());
    for (std::size_t level = 0; level < fromPng.levels.size(); ++level) {
      EXPECT_EQ(fromPng.levels[level].pixels, fromFile.levels[level].pixels) << leftOut << " " << level;
    }
  }
}

TEST_F(PageFileTest, ADamagedFileIsRefusedWithItsReason) {
  WritePageFile(Straight(), file_);
  const std::string good = Bytes();
  // The changes rely on the file's layout: the version is the byte at 7 and the width the four
  // bytes from 8, lowest first. The width of 7 is passed with its length, because its zero bytes
  // would otherwise end the string. It is a likely size, unlike 0x7fffffff, so it has to be caught
  // as damage instead.
  const struct {
    const char* damage;
    std::function<std::string(std::string)> change;
    const char* reason;
  } cases[] = {
      {"cut short", [](std::string bytes) { return bytes.substr(0, bytes.size() - 3); }, "cut short"},
      {"added to", [](std::string bytes) { return bytes + "x"; }, "added to"},
      {"only its mark", [](std::string bytes) { return bytes.substr(0, 8); }, "ends too soon"},
      {"another version", [](std::string bytes) { return bytes.replace(7, 1, "\x09"); }, "version"},
      {"a huge width", [](std::string bytes) { return bytes.replace(8, 4, "\xff\xff\xff\x7f"); }, "unlikely size"},
      {"a wrong width", [](std::string bytes) { return bytes.replace(8, 4, "\x07\0\0\0", 4); }, "damaged"},
      {"a changed level", [](std::string bytes) { return bytes.replace(bytes.size() - 8, 4, "abcd"); }, "damaged"},
      {"empty", [](const std::string&) { return std::string(); }, "version"},
  };
  for (const auto& [damage, change, reason] : cases) {
    SetBytes(change(good));
    try {
      ReadPageFile(file_, 0);
      // Reached when nothing was thrown; it records the failure and lets the remaining cases run.
      ADD_FAILURE() << damage << " was read";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << damage << ": " << error.what();
    }
  }
  fs::remove(file_);
  EXPECT_THROW(ReadPageFile(file_, 0), std::runtime_error) << "a missing file";
  EXPECT_FALSE(TextureCache::Read(file_, 0)) << "which the game logs";
}

}  // namespace
}  // namespace qf
