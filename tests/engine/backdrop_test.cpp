/*
 * Paints a backdrop from a list of three flat quads and reads its pixels back to check what each
 * part holds, that the caller's framebuffer is bound again, and when an unused picture is dropped.
 * The fixture makes the scene, and Paint takes the built list, the parts and the framebuffer to
 * return to. Picture then copies the backdrop's texture into window_, where glReadPixels can reach
 * it.
 */
#include "engine/draw/backdrop.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "drawing_fixture.h"
#include "engine/draw/batch_drawer.h"
#include "engine/draw/frame_target.h"
#include "engine/draw/shader_variants.h"
#include "engine/draw/texture_cache.h"
#include "platform/sdl/window.h"

namespace qf {
namespace {

// A blue ground over the whole canvas, a red square over its middle and a green one above it, all flat colours: no page
// to wait for.
class BackdropTest : public DrawingTest {
 protected:
  // The order here numbers the quads that a part's count refers to: the ground is 0, the red
  // square 1 and the green one 2.
  BackdropTest() {
    Make(R"(<Node>
      <Image color="#406080" size="1080 1920"/>
      <Image color="#ff0000" at="0 0" size="400"/>
      <Image color="#00ff00" at="0 0" size="200"/>
    </Node>)");
  }

  /// The backdrop's picture, through the window's.
  Bitmap Picture() {
    window_.Bind(kWindow);
    drawer_.CopyPixels(backdrop_.Texture(), {{}, kWindow}, kWindow);
    Bitmap bitmap{static_cast<int>(kWindow.x), static_cast<int>(kWindow.y)};
    // The buffer must have its full size before glReadPixels writes to it. A pixel is four bytes,
    // so rows need no padding at GL's default alignment.
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
  }

  /// At a point of the canvas, which fills the window at a tenth of its size.
  static Pixel At(const Bitmap& picture, Vec2 canvas) {
    // Canvas (-100, 0) is pixel (44, 96). The canvas's right and top edges would fall one past the
    // last pixel.
    return picture.At(static_cast<int>((canvas.x + 540) / 10), static_cast<int>((canvas.y + 960) / 10));
  }

  static constexpr Vec2 kWindow{108, 192};
  // Members are made in this order and destroyed in reverse, so the GL context must stay above all
  // that uses it.
  platform::Window context_{{.size = {64, 64}, .offscreen = true}};
  ShaderVariants shaders_;
  TextureCache textures_;
  BatchDrawer drawer_{textures_, shaders_};
  Backdrop backdrop_{drawer_};
  FrameTarget window_;
};

TEST_F(BackdropTest, EachPartHoldsTheQuadsBelowItAndNothingLiesElsewhere) {
  window_.Bind(kWindow);
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  // The left part holds one quad, the ground; the right one holds two, the ground and the red
  // square. The green square is in neither.
  const std::vector<ChangingPart> parts{{{{-300, -300}, {0, 300}}, 1}, {{{0, -300}, {300, 300}}, 2}};
  backdrop_.Paint(Build(), parts, kWindow, target);
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  EXPECT_EQ(bound, target) << "the frame's own picture is bound again";
  ASSERT_TRUE(backdrop_.HasPicture());

  const Bitmap picture = Picture();
  const struct {
    const char* what;
    Vec2 at;
    std::uint32_t rgb;
  } probes[] = {
      {"the left part, below the squares", {-100, 0}, 0x406080},
      {"the right part, below the green square", {100, 0}, 0xff0000},
      {"the right part, beyond the red square", {250, 250}, 0x406080},
      {"outside every part", {-400, 0}, 0},
      {"above the parts", {0, 500}, 0},
  };
  for (const auto& [what, at, rgb] : probes) {
    const Pixel seen = At(picture, at);
    // Packs the bytes as 0xRRGGBB; alpha is not compared.
    EXPECT_EQ((seen[0] << 16) | (seen[1] << 8) | seen[2], rgb) << what;
  }
}

TEST_F(BackdropTest, ThePictureIsLetGoFiveSecondsAfterItsPartsWent) {
  EXPECT_FALSE(backdrop_.LetGoIfUnused(false, 100)) << "there is none";
  backdrop_.Paint(Build(), std::vector<ChangingPart>{{{{-300, -300}, {300, 300}}, 1}}, kWindow, 0);
  EXPECT_FALSE(backdrop_.LetGoIfUnused(true, 100));
  EXPECT_FALSE(backdrop_.LetGoIfUnused(true, 110)) << "in use";
  // The five seconds run from the last call in use, at 110, not from the first: 114 is four after
  // it, and 115.5 is past the limit.
  EXPECT_FALSE(backdrop_.LetGoIfUnused(false, 114));
  EXPECT_TRUE(backdrop_.HasPicture());
  EXPECT_TRUE(backdrop_.LetGoIfUnused(false, 115.5));
  EXPECT_FALSE(backdrop_.HasPicture());
  EXPECT_FALSE(backdrop_.LetGoIfUnused(false, 130));
}

}  // namespace
}  // namespace qf
