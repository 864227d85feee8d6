#include "engine/draw/renderer.h"

#include <SDL2/SDL.h>

#include "drawing_fixture.h"

namespace qf {
namespace {

// A GL context that needs no display.
class OffscreenContext {
 public:
  OffscreenContext() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) throw std::runtime_error(SDL_GetError());
  }
  ~OffscreenContext() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

 private:
  SDL_Window* window_;
  SDL_GLContext context_;
};

using RendererTest = DrawingTest;

TEST_F(RendererTest, PaintsAFrame) {
  Make(R"(<Camera background="#202020"/>)", Scene::World());
  Make(R"(<Node>
    <Image sprite="probe/quarters" at="-400 800"/>
    <Image sprite="probe/quarters" at="-100 800" flip="x" alpha="0.5"/>
    <Image sprite="probe/frame" at="300 800" size="400 200"/>
    <Image sprite="probe/grey" at="-400 500" color="#ff8000" stain="true"/>
    <Image sprite="probe/grey" at="-200 500" additive="true"/>
    <CanvasGroup grey="1"><Image at="0 500" size="100" color="#00ff00"/></CanvasGroup>
    <Image sprite="probe/grey" at="200 500" flash="1"/>
    <Image sprite="probe/quarters" at="-400 200" component="SpriteMask"><Image color="#ffff00" size="300"/></Image>
    <Image sprite="probe/quarters" at="0 200" component="SpriteMask" cutOut="true">
      <Image color="#ffff00" size="300"/>
    </Image>
    <RectMask at="360 200" size="200" softness="0 80"><Image color="#ffffff" size="300"/></RectMask>
    <Text at="0 -400" text="I" fontSize="600" outline="#0000ff" shadow="0.2"/>
  </Node>)");

  const OffscreenContext context;
  Renderer renderer;
  // Wider than the canvas, which is drawn at half size between bars.
  const Bitmap frame = renderer.Capture(Build(), {640, 960});

  constexpr std::uint32_t kBackground = 0x202020;
  const struct {
    const char* what;
    Vec2 at;
    std::uint32_t rgb;
  } probes[] = {
      {"bar", {-600, 0}, 0},
      {"upper left of a sprite", {-450, 850}, 0xff0000},
      {"lower left of a sprite", {-450, 750}, 0x0000ff},
      {"clear part of a sprite", {-350, 750}, kBackground},
      {"flipped and faded", {-150, 850}, 0x109010},
      {"sliced border", {130, 800}, 0xff0000},
      {"sliced middle", {160, 800}, 0xffffff},
      {"stained", {-400, 500}, 0xff8000},
      {"additive", {-200, 500}, 0xa0a0a0},
      {"greyed", {0, 500}, 0x969696},
      {"flashed", {200, 500}, 0xffffff},
      {"inside a mask", {-450, 250}, 0xffff00},
      {"clear part of a mask", {-350, 150}, kBackground},
      {"beyond a mask", {-280, 200}, kBackground},
      {"cut out", {-50, 250}, kBackground},
      {"clear part of a cut-out", {50, 150}, 0xffff00},
      {"beyond a cut-out", {130, 200}, 0xffff00},
      {"middle of a soft mask", {450, 200}, 0xffffff},
      {"soft edge", {360, 261}, 0x8d8d8d},
      {"face of a letter", {0, -400}, 0xffffff},
      {"outline", {0, -150}, 0x0000ff},
      {"above the outline", {0, -100}, kBackground},
      {"shadow", {0, -760}, 0x0000ff},
  };
  for (const auto& [what, at, rgb] : probes) {
    const Pixel seen = frame.At(320 + at.x / 2, 480 - at.y / 2);
    const Pixel expected = ToPixel(Color::Rgb(rgb));
    for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(seen[channel], expected[channel], 3) << what;
  }
  EXPECT_TRUE(log::Errors().empty());
}

}  // namespace
}  // namespace qf
