// The renderer painting into the game's own window on a display, whose surface is not a picture made off screen. Run
// by on_display.sh.
#include <GLES3/gl3.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/draw/frame_target.h"
#include "engine/draw/renderer.h"
#include "engine/drawing_fixture.h"
#include "engine/text/text.h"
#include "platform/sdl/window.h"

namespace qf {
namespace {

using PaintingInTheWindowTest = DrawingTest;

/// The window's back buffer, rows upwards, as GL has them.
std::vector<Pixel> ReadWindow(Vec2 size) {
  std::vector<Pixel> pixels(static_cast<std::size_t>(size.x * size.y));
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, static_cast<int>(size.x), static_cast<int>(size.y), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

/// Puts those pixels back into the window's back buffer, as they were.
void WriteWindow(const std::vector<Pixel>& pixels, Vec2 size) {
  FrameTarget picture;
  picture.Bind(size);
  glBindTexture(GL_TEXTURE_2D, picture.Texture());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<int>(size.x), static_cast<int>(size.y), GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.Frame());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  const auto width = static_cast<int>(size.x), height = static_cast<int>(size.y);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Frame after frame, painted in place with only what changed, some of it copied from the backdrop, the window holds
// what painting all of it in the window at once gives, to the pixel: at edges on the pixels' middles, and at the edges
// of turned pictures and letters, which software GL paints a shade apart in a picture off screen.
TEST_F(PaintingInTheWindowTest, WhatChangedGivesThePictureThatPaintingAllInTheWindowDoes) {
  Make(R"(<Camera background="#202020"/>)", Scene::World());
  Make(R"(<Image sprite="probe/grey" at="-540 -960" size="1080 1400" color="#406080"/>)");
  // At half size, edges on the pixels' middles.
  Make(R"(<Image at="-100 -300" size="502 334" color="#c08040"/>)");
  Make(R"(<Image at="150 -50" size="202 98" color="#40c080" alpha="0.5"/>)");
  Make(R"(<Text at="0 -200" text="Quill 1234567890" fontSize="60"/>)");
  Make(R"(<Text at="0 -450" text="fen" fontSize="120" outline="#0000ff"/>)");
  Make(R"(<Image sprite="probe/quarters" at="-60 -260" size="300" rotation="33"/>)");
  Make(R"(<Text at="40 -330" text="Quill" fontSize="90" rotation="-21"/>)");
  Node& glow = Make(R"(<Image sprite="probe/grey" at="-100 -300" size="500" alpha="0.5"/>)");
  Node& counter = Make(R"(<Text at="0 -80" text="0" fontSize="50"/>)");
  Node& sparkle = Make(R"(<Image sprite="probe/quarters" at="250 -100" size="61"/>)");

  const Vec2 size{540, 960};
  platform::Window window({.size = size});
  ASSERT_EQ(window.PixelSize(), size);
  Renderer renderer;
  DrawList shown, next;
  std::vector<std::function<void()>> changes{[] {}};
  // Turning without a pause over ground that stays, which goes into a backdrop; things come and go above it.
  for (int turn = 1; turn <= 60; ++turn) {
    changes.emplace_back([&, turn] {
      glow.SetLocalRotation(turn * 3.f);
      if (turn % 4 == 0) sparkle.SetActive(!sparkle.IsActive());
      if (turn % 5 == 0) counter.Get<Text>()->SetText(std::to_string(turn * 37));
    });
  }
  bool hadBackdrop = false;
  for (std::size_t step = 0; step < changes.size(); ++step) {
    changes[step]();
    next.Build(Scene::Current());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ASSERT_TRUE(renderer.Present(next, shown, size, false, true)) << "step " << step;
    std::swap(next, shown);
    const std::vector<Pixel> presented = ReadWindow(size);
    hadBackdrop = hadBackdrop || renderer.BackdropQuads() > 0;

    // The first picture of a renderer is painted whole, straight into the window.
    Renderer whole;
    ASSERT_TRUE(whole.Present(shown, DrawList{}, size, false, true));
    const std::vector<Pixel> expected = ReadWindow(size);
    WriteWindow(presented, size);
    std::size_t wrong = 0, first = 0;
    int most = 0;
    for (std::size_t i = 0; i < presented.size(); ++i) {
      int channelMost = 0;
      for (int channel = 0; channel < 3; ++channel)
        channelMost = std::max(channelMost, std::abs(presented[i][channel] - expected[i][channel]));
      if (channelMost && !wrong++) first = i;
      most = std::max(most, channelMost);
    }
    ASSERT_EQ(wrong, 0u) << "step " << step << ": from pixel " << first % 540 << " " << first / 540 << ", by up to "
                         << most;
  }
  EXPECT_TRUE(hadBackdrop);
}

}  // namespace
}  // namespace qf
