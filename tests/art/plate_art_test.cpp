#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "art/render_cache.h"
#include "art/sprite_source.h"

namespace qf::art {
namespace {

namespace fs = std::filesystem;

// Design units: a world unit is 100, and a screw's head with its washer reaches 42 from its centre.
constexpr double kScrewHead = 42;
// From a plate's edge to the middle of its bevel, which lies inside its outline.
constexpr double kBevel = 9;
// A streak of grain is this much darker than the wood beside it, in levels of 255.
constexpr int kStreakDepth = 30;

// Mid grey, which takes the stain; the lightness of a pixel of the picture.
double Lightness(const Bitmap& picture, double x, double y) {
  const auto& pixel = picture.At(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
  return (pixel[0] + pixel[1] + pixel[2]) / 3.0;
}

class PlateArt : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    sprites_ = LoadSprites(fs::path(QUILLFEN_ART_SOURCE) / "plates");
    cache_ = fs::temp_directory_path() / ("quillfen-plate-art-" + std::to_string(getpid()));
  }
  static void TearDownTestSuite() { fs::remove_all(cache_); }

  // The plate's picture, and how many pixels a design unit takes in it.
  static std::pair<Bitmap, double> Picture(const std::string& name) {
    for (const SpriteSource& sprite : sprites_) {
      if (sprite.name == "plates/" + name) {
        return {RenderCache(cache_).Render({&sprite}).front(), sprite.pixelWidth / sprite.width};
      }
    }
    ADD_FAILURE() << "no plate " << name;
    return {};
  }

  static inline std::vector<SpriteSource> sprites_;
  static inline fs::path cache_;
};

// A small round plate round one screw shows, in the ring of wood that the screw leaves bare, what a screw's round,
// evenly lit head never has: a face lit from above and shaded below, and streaks of grain running across it.
TEST_F(PlateArt, SmallRoundPlatesReadAsWoodAroundTheirScrew) {
  constexpr double kTopOverBottom = 20;  // Levels of 255.
  constexpr int kStreaks = 20;           // Dark crossings of the ring, all round.
  const std::pair<const char*, double> plates[] = {{"disc_s", 65}, {"disc_m", 100}};
  for (const auto& [name, radius] : plates) {
    const auto [picture, scale] = Picture(name);
    ASSERT_GT(picture.Width(), 0);
    const double middle = picture.Width() / 2.0;
    const auto at = [&](double r, double degrees) {
      const double angle = degrees * std::numbers::pi / 180;
      // Degrees from the right, anticlockwise, with y down in the picture.
      return Lightness(picture, middle + r * scale * std::cos(angle), middle - r * scale * std::sin(angle));
    };

    // The bevel, just inside the outline: its top third against its bottom third.
    double top = 0, bottom = 0;
    constexpr int kSamples = 60;
    for (int i = 0; i < kSamples; ++i) {
      const double degrees = 60 + 60.0 * i / kSamples;
      top += at(radius - kBevel, degrees) / kSamples;
      bottom += at(radius - kBevel, -degrees) / kSamples;
    }
    EXPECT_GT(top - bottom, kTopOverBottom) << name << ": lit all round, as a turned rim is";

    // Halfway across the bare ring, all the way round: each dark streak met counts once.
    const double ring = (kScrewHead + radius - 2 * kBevel) / 2;
    constexpr int kSteps = 720;
    std::vector<double> round(kSteps);
    for (int i = 0; i < kSteps; ++i) round[i] = at(ring, 360.0 * i / kSteps);
    int streaks = 0;
    bool inStreak = false;
    constexpr int kBeside = 8;
    for (int i = 0; i < kSteps; ++i) {
      const double beside = std::max(round[(i + kBeside) % kSteps], round[(i + kSteps - kBeside) % kSteps]);
      const bool dark = round[i] < beside - kStreakDepth;
      streaks += dark && !inStreak;
      inStreak = dark;
    }
    EXPECT_GE(streaks, kStreaks) << name << ": too little grain across the ring of wood round the screw";
  }
}

}  // namespace
}  // namespace qf::art
