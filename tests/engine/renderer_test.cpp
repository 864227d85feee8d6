#include "engine/draw/renderer.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <tuple>
#include <vector>

#include "drawing_fixture.h"
#include "engine/core/time.h"
#include "engine/draw/frame_target.h"
#include "engine/draw/image.h"
#include "engine/draw/page_file.h"
#include "engine/draw/sprite.h"
#include "engine/draw/texture_cache.h"
#include "engine/text/font.h"
#include "platform/sdl/window.h"

namespace qf {
namespace {

// A GL context that needs no display.
class OffscreenContext {
  platform::Window window_{{.size = {64, 64}, .offscreen = true}};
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
    <Image sprite="probe/quarters" at="-400 -400" component="SpriteMask"><Image sprite="probe/other" size="300"/></Image>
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
      {"a picture inside a mask of another page", {-450, -350}, 0xff00ff},
      {"a picture in the clear part of that mask", {-350, -450}, kBackground},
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

// Each draw samples one page, so a batch whose quads take turns between its pages is drawn in a run for each turn.
TEST_F(RendererTest, EachQuadOfABatchOfSeveralPagesShowsItsOwnPage) {
  Make(R"(<Camera background="#000000"/>)", Scene::World());
  MakeQuadsTakingTurnsBetweenTwoPages();
  const DrawList& list = Build();
  ASSERT_EQ(list.Batches().size(), 1u);
  ASSERT_EQ(list.Batches()[0].pageCount, 2);
  // The quad of no page joins the run before it.
  EXPECT_EQ(list.DrawCalls(), 4);

  const OffscreenContext context;
  Renderer renderer;
  const Bitmap frame = renderer.Capture(list, {540, 960});
  const struct {
    Vec2 at;
    std::uint32_t rgb;
  } probes[] = {{{-450, 50}, 0xff0000}, {{-150, 50}, 0xff00ff},  {{100, 0}, 0x00ffff},
                {{300, 50}, 0xff0000},  {{350, -350}, 0xff00ff}, {{0, 400}, 0}};
  for (const auto& [at, rgb] : probes) {
    const Pixel seen = frame.At(270 + at.x / 2, 480 - at.y / 2);
    const Pixel expected = ToPixel(Color::Rgb(rgb));
    for (int channel = 0; channel < 3; ++channel)
      EXPECT_NEAR(seen[channel], expected[channel], 3) << at.x << " " << at.y;
  }
}

// A large turned picture with its clear corners left out looks as it does whole, over what lies below it and under a
// shade above, but for the rounding of another triangle's interpolation. Its page has the art tool's clear border.
TEST_F(RendererTest, APictureWithoutItsClearCornersLooksAsItDoesWhole) {
  Bitmap page{132, 132};
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      const bool isMiddle = x >= 34 && x < 98 && y >= 34 && y < 98;
      page.pixels.push_back(isMiddle ? Pixel{255, 255, 0, 255} : Pixel{});
    }
  }
  SavePng(page, folder_ + "/atlases/corners-0.png");
  std::ofstream(folder_ + "/atlases/corners.xml") << R"(<Atlas><Page file="corners-0.png">
      <Sprite name="corners/cut" x="2" y="2" w="128" h="128" width="128" height="128" clear="32"/>
      <Sprite name="corners/whole" x="2" y="2" w="128" h="128" width="128" height="128"/>
      </Page></Atlas>)";
  Make(R"(<Camera background="#000000"/>)", Scene::World());
  Make(R"(<Image color="#4080c0" anchor="stretch"/>)");
  Image& picture = *Make(R"(<Image sprite="corners/cut" size="700" rotation="33" at="10 -40"/>)").Get<Image>();
  Make(R"(<Image color="#ffffff" size="1200" alpha="0.3"/>)");
  const OffscreenContext context;
  Renderer renderer;
  ASSERT_EQ(Build().Vertices().size(), 5u * 4) << "three pieces";
  const Bitmap cut = renderer.Capture(list_, {540, 960});
  picture.SetSprite("corners/whole");
  ASSERT_EQ(Build().Vertices().size(), 3u * 4);
  const Bitmap whole = renderer.Capture(list_, {540, 960});
  ASSERT_EQ(cut.pixels.size(), whole.pixels.size());
  int differ = 0;
  for (std::size_t i = 0; i < cut.pixels.size(); ++i) {
    for (int channel = 0; channel < 4; ++channel)
      ASSERT_NEAR(cut.pixels[i][channel], whole.pixels[i][channel], 1) << i % 540 << " " << i / 540;
    differ += cut.pixels[i] != whole.pixels[i];
  }
  EXPECT_LT(differ, 100) << "of " << cut.pixels.size() << " pixels";
}

// Stands for the window.
class FakeWindow {
 public:
  explicit FakeWindow(Vec2 size) : size_(size) { target_.Bind(size); }
  ~FakeWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

  void Bind() { target_.Bind(size_); }

  /// Rows upwards, as GL has them.
  std::vector<Pixel> Read() {
    std::vector<Pixel> pixels(static_cast<std::size_t>(size_.x * size_.y));
    Bind();
    glReadPixels(0, 0, static_cast<int>(size_.x), static_cast<int>(size_.y), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }

 private:
  Vec2 size_;
  FrameTarget target_;
};

// A renderer that presents the scene, frame after frame, to a window that keeps its picture.
class PresentingWindow {
 public:
  explicit PresentingWindow(Vec2 size = {540, 960}) : size_(size), window_(size) {}

  /// False, as the renderer says, while the frame's pages are still being read.
  bool Present() {
    next_.Build(Scene::Current());
    window_.Bind();
    if (!renderer_.Present(next_, shown_, size_, false, true)) return false;
    std::swap(next_, shown_);
    return true;
  }
  const Renderer& GetRenderer() const { return renderer_; }
  /// In place of a frame that is not drawn.
  void Rest() { renderer_.Rest(); }
  const DrawList& Shown() const { return shown_; }
  std::vector<Pixel> Read() { return window_.Read(); }

 private:
  OffscreenContext context_;
  Vec2 size_;
  FakeWindow window_;
  Renderer renderer_;
  DrawList shown_, next_;
};

// Painting only what changed must give the very picture that painting everything does, frame after frame, whether the
// picture is kept apart and copied to the window whole after each swap or painted in a window that keeps its own.
class PartialPaintingTest : public DrawingTest, public testing::WithParamInterface<bool> {};

TEST_P(PartialPaintingTest, GivesThePictureThatPaintingAllDoes) {
  const bool windowKeepsPicture = GetParam();
  Make(R"(<Camera background="#202020"/>)", Scene::World());
  Make(R"(<Image sprite="probe/grey" at="-540 -960" size="1080 1400" color="#406080"/>)");
  Node& hill = Make(R"(<Image sprite="probe/grey" at="-540 -960" size="700 900" color="#804060"/>)");
  Node& still = Make(R"(<Image sprite="probe/frame" at="300 600" size="400 200"/>)");
  Node& moving = Make(R"(<Image sprite="probe/quarters" at="-400 600"/>)");
  Node& far = Make(R"(<Image sprite="probe/grey" at="300 -700"/>)");
  // Pictures and letters in turn: one batch of two pages, painted in runs of one.
  Node& quill = Make(R"(<Text at="0 -200" text="Quill" fontSize="120"/>)");
  Node& glow = Make(R"(<Image sprite="probe/grey" at="-100 -300" size="500" alpha="0.5"/>)");
  Make(R"(<Text at="0 -450" text="fen" fontSize="120" outline="#0000ff"/>)");
  Make(R"(<Image sprite="probe/quarters" at="100 -450" size="120"/>)");
  Node& sparkle = Make(R"(<Image sprite="probe/quarters" at="250 -100" size="60"/>)");
  Make(R"(<Image at="-300 250" size="400" color="#a0a0a0"/>)");
  Node& lid = Make(R"(<Image at="-100 -300" size="300" color="#c0c0c0"/>)");
  lid.SetActive(false);
  Node& page = Make(R"(<Image color="#305030" anchor="stretch"><Text text="Page" fontSize="120"/></Image>)");
  page.SetActive(false);
  const OffscreenContext context;
  Renderer renderer, whole;
  const Vec2 size{540, 960};
  FakeWindow window(size);
  DrawList shown, next;

  std::vector<std::function<void()>> changes = {
      [] {},
      [&] {
        moving.SetPosition(moving.Position() + Vec2{37, -11});
      },
      [&] {
        moving.SetLocalRotation(30);
        far.Get<Image>()->SetColor(Color::Rgb(0x00ff00));
      },
      [&] {
        // Overlapping changes, each over the other's box.
        glow.SetLocalRotation(20);
        far.SetPosition({100, -500});
      },
      [&] { still.SetActive(false); },  // Fewer quads: painted where it was.
  };
  // Turning without a pause, over ground that stays: the ground goes into a backdrop.
  for (int turn = 1; turn <= 40; ++turn) changes.emplace_back([&, turn] { glow.SetLocalRotation(20.f + turn * 3); });
  // A small picture below it moves too: the backdrop stays, painted from nothing where it moved.
  for (int turn = 41; turn <= 60; ++turn) {
    changes.emplace_back([&, turn] {
      glow.SetLocalRotation(20.f + turn * 3);
      far.SetPosition(far.Position() + Vec2{7, 5});
    });
  }
  const std::size_t lastSmallChange = changes.size() - 1;
  changes.emplace_back([&] { glow.SetActive(false); });  // Fewer quads, all above the backdrop.
  changes.emplace_back([&] { hill.Get<Image>()->SetColor(Color::Rgb(0x608040)); });  // In it.
  // A large picture that flashes takes a batch of its own, and the batches above it move.
  changes.emplace_back([&] { hill.Get<Image>()->SetFlash(0.4f); });
  changes.emplace_back([&] { moving.SetPosition(moving.Position() + Vec2{5, 5}); });
  changes.emplace_back([&] { hill.Get<Image>()->SetFlash(0); });
  changes.emplace_back([&] { far.SetPosition({-300, -800}); });
  // An opaque picture over part of one that moves, then a page over all while things move below it.
  changes.emplace_back([&] { far.SetPosition({-380, 580}); });
  changes.emplace_back([&] { moving.SetLocalRotation(45); });
  changes.emplace_back([&] { page.SetActive(true); });
  changes.emplace_back([&] {
    moving.SetLocalRotation(60);
    hill.Get<Image>()->SetColor(Color::Rgb(0x406080));
  });
  changes.emplace_back([&] { page.SetActive(false); });
  const std::size_t pageGone = changes.size() - 1;
  // A sparkle that comes and goes above a turning picture, over a backdrop; then the letters just below the picture go
  // and come back, which the backdrop held.
  changes.emplace_back([&] { glow.SetActive(true); });
  for (int turn = 1; turn <= 36; ++turn) {
    changes.emplace_back([&, turn] {
      glow.SetLocalRotation(turn * 4.f);
      if (turn % 3 == 0 && turn <= 30) sparkle.SetActive(!sparkle.IsActive());
      if (turn == 31 || turn == 34) quill.SetActive(turn == 34);
    });
  }
  const std::size_t lastSparkle = changes.size() - 7;
  // Alone, it is painted where it is.
  changes.emplace_back([&] { sparkle.SetActive(!sparkle.IsActive()); });
  const std::size_t sparkleAlone = changes.size() - 1;
  // Moving under an opaque picture, then out from under it.
  changes.emplace_back([&] { far.SetPosition({-300, 250}); });
  const std::size_t hiddenMove = changes.size();
  changes.emplace_back([&] { far.SetPosition({-250, 300}); });
  changes.emplace_back([&] { far.SetPosition({-150, 300}); });
  // A quad far below the turning picture goes and comes back: the backdrop follows the quads below the picture.
  const std::size_t farGone = changes.size() + 1;
  for (int turn = 37; turn <= 44; ++turn) {
    changes.emplace_back([&, turn] {
      glow.SetLocalRotation(turn * 4.f);
      if (turn == 38 || turn == 42) far.SetActive(turn == 42);
    });
  }
  // An opaque picture over the turning one, a quad below both moving under it, and the picture gone: the backdrop must
  // not keep the quad where it was before it moved.
  for (int turn = 1; turn <= 62; ++turn) changes.emplace_back([&, turn] { glow.SetLocalRotation(100.f + turn); });
  changes.emplace_back([&] {
    glow.SetLocalRotation(180);
    lid.SetActive(true);
  });
  changes.emplace_back([&] {
    glow.SetLocalRotation(184);
    far.SetPosition({-120, -320});
  });
  changes.emplace_back([&] {
    glow.SetLocalRotation(188);
    far.SetPosition({-80, -280});
  });
  changes.emplace_back([&] {
    glow.SetLocalRotation(192);
    lid.SetActive(false);
  });

  bool hadBackdrop = false;
  std::size_t backdropAfterSmallChanges = 0, backdropWithSparkles = 0, backdropAfterPage = 0, backdropFarGone = 0,
              backdropBeforeFarGoes = 0;
  for (std::size_t step = 0; step < changes.size(); ++step) {
    changes[step]();
    next.Build(Scene::Current());
    const bool changed = !(next == shown);
    window.Bind();
    // With nothing on screen yet, the first picture waits for its pages; it goes straight to the window. Later ones
    // wait a moment for new letters, half a second at most.
    for (int tries = 0;; ++tries) {
      if (!windowKeepsPicture) {
        // As after a swap: what the window held is gone.
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
      }
      if (renderer.Present(next, shown, size, false, windowKeepsPicture)) break;
      ASSERT_GT(step, 0u);
      ASSERT_LT(tries, 1000) << "step " << step;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::swap(next, shown);
    const std::vector<Pixel> presented = window.Read();
    if (windowKeepsPicture && (!changed || step == hiddenMove)) {
      ASSERT_TRUE(renderer.PaintedPixels().empty()) << "step " << step;
    } else if (windowKeepsPicture) {
      ASSERT_FALSE(renderer.PaintedPixels().empty()) << "step " << step;
    }
    // A backdrop painted in place paints the frame in its parts, which the frame then paints no more.
    const std::span<const Rect> painted = renderer.PaintedPixels();
    if (windowKeepsPicture && !hadBackdrop && renderer.BackdropQuads() > 0) {
      for (std::size_t a = 0; a < painted.size(); ++a) {
        for (std::size_t b = a + 1; b < painted.size(); ++b) ASSERT_FALSE(painted[a].Overlaps(painted[b]));
      }
    }
    if (windowKeepsPicture && step == sparkleAlone) {
      // The sparkle, 60 units wide at (250, -100), in pixels from the lower left, with a few to spare.
      const Rect around{{374, 409}, {416, 451}};
      for (const Rect& painted : renderer.PaintedPixels()) {
        EXPECT_TRUE(around.Contains(painted.min) && around.Contains(painted.max))
            << painted.min.x << " " << painted.min.y;
      }
    }
    hadBackdrop = hadBackdrop || renderer.BackdropQuads() > 0;
    if (step == lastSmallChange) backdropAfterSmallChanges = renderer.BackdropQuads();
    if (step == lastSparkle) backdropWithSparkles = renderer.BackdropQuads();
    if (step == pageGone) backdropAfterPage = renderer.BackdropQuads();
    if (step + 1 == farGone) backdropBeforeFarGoes = renderer.BackdropQuads();
    if (step == farGone) backdropFarGone = renderer.BackdropQuads();

    Bitmap expected = whole.Capture(shown, size);
    std::vector<Pixel> upwards;
    for (int y = expected.height - 1; y >= 0; --y) {
      upwards.insert(upwards.end(), expected.pixels.begin() + y * expected.width,
                     expected.pixels.begin() + (y + 1) * expected.width);
    }
    const auto differs = std::ranges::mismatch(presented, upwards);
    ASSERT_TRUE(differs.in1 == presented.end()) << "step " << step << ": pixel " << (differs.in1 - presented.begin());
  }
  EXPECT_TRUE(hadBackdrop);
  EXPECT_GT(backdropAfterSmallChanges, 0u) << "small changes below the backdrop leave it";
  EXPECT_GT(backdropWithSparkles, 0u) << "quads that come and go above the backdrop leave it";
  EXPECT_EQ(backdropAfterPage, 0u) << "a change under the backdrop lets it go";
  EXPECT_GT(backdropBeforeFarGoes, 0u);
  EXPECT_EQ(backdropFarGone, backdropBeforeFarGoes - 1) << "the backdrop follows its quads when one below them goes";
}

INSTANTIATE_TEST_SUITE_P(SwappedOrInPlace, PartialPaintingTest, testing::Bool());

// A window that shows parts of its picture is shown only what was painted.
TEST_F(RendererTest, SaysWhichPixelsItPainted) {
  Make(R"(<Camera background="#202020"/>)", Scene::World());
  Make(R"(<Image sprite="probe/frame" at="300 600" size="400 200"/>)");
  Node& moving = Make(R"(<Image sprite="probe/quarters" at="-400 600"/>)");
  const Vec2 size{540, 960};
  PresentingWindow window(size);
  const auto present = [&] {
    EXPECT_TRUE(window.Present());
    const auto painted = window.GetRenderer().PaintedPixels();
    return std::vector(painted.begin(), painted.end());
  };
  const std::vector<Rect> whole{Rect{{}, size}};
  EXPECT_EQ(present(), whole) << "the first picture is painted whole";
  EXPECT_EQ(present(), std::vector<Rect>{}) << "nothing changed, and the window keeps what it shows";

  moving.SetPosition(moving.Position() + Vec2{20, 0});
  const std::vector<Rect> painted = present();
  ASSERT_EQ(painted.size(), 1u);
  // The canvas is drawn at half size, its middle in the window's: the sprite lies about (70, 780) in pixels.
  EXPECT_TRUE(painted[0].Contains({70, 780})) << painted[0].min.x << " " << painted[0].min.y;
  EXPECT_LT(painted[0].Size().x * painted[0].Size().y, size.x * size.y / 10);
}

// Each piece of a changed area takes the draws of every batch that reaches it, and software GL takes a while over each
// draw: where the pieces would take many more draws than a whole painting, or more than a few hundred, the picture is
// painted whole.
TEST_F(RendererTest, ChangesUnderManyLayersArePaintedWholeWhereThePiecesWouldTakeTooManyDraws) {
  Make(R"(<Camera background="#202020"/>)", Scene::World());
  Node& layers = Make("<Node/>");
  for (int layer = 0; layer < 8; ++layer) {
    Make(fmt::format(R"(<Image sprite="probe/{}" size="1080 1920" alpha="0.1"/>)", layer % 2 ? "other" : "quarters"),
         layers);
  }
  std::vector<Node*> spots;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 3; ++column) {
      spots.push_back(
          &Make(fmt::format(R"(<Image color="#ffffff" at="{} {}" size="40"/>)", column * 400 - 400, row * 500 - 750)));
    }
  }
  const Vec2 size{540, 960};
  PresentingWindow window(size);
  const auto paintedAfterSpotsMove = [&] {
    for (Node* spot : spots) spot->SetPosition(spot->Position() + Vec2{10, 0});
    EXPECT_TRUE(window.Present());
    return window.GetRenderer().PaintedPixels().size();
  };
  ASSERT_TRUE(window.Present());
  EXPECT_EQ(paintedAfterSpotsMove(), 1u) << "twelve pieces of eight layers each, against eight draws in all";
  for (std::size_t layer = 1; layer < 8; ++layer) layers.Children()[layer]->SetActive(false);
  ASSERT_TRUE(window.Present());
  EXPECT_EQ(paintedAfterSpotsMove(), spots.size()) << "over one layer";
  // Under four times a whole painting's draws, but more than the frame's thread has time for.
  for (const auto& layer : layers.Children()) layer->SetActive(true);
  for (int layer = 8; layer < 100; ++layer) {
    Make(fmt::format(R"(<Image sprite="probe/{}" size="1080 1920" alpha="0.01"/>)", layer % 2 ? "other" : "quarters"),
         layers);
  }
  for (std::size_t spot = 3; spot < spots.size(); ++spot) spots[spot]->SetActive(false);
  ASSERT_TRUE(window.Present());
  EXPECT_EQ(paintedAfterSpotsMove(), 1u) << "three pieces of a hundred layers each";
  // As many as that, but no more than a whole painting takes, which would paint all the pixels besides.
  for (int layer = 100; layer < 300; ++layer) {
    Make(fmt::format(R"(<Image sprite="probe/{}" size="200" at="-400 -750" alpha="0.01"/>)",
                     layer % 2 ? "other" : "quarters"),
         layers);
  }
  for (std::size_t spot = 1; spot < 3; ++spot) spots[spot]->SetActive(false);
  ASSERT_TRUE(window.Present());
  ASSERT_EQ(paintedAfterSpotsMove(), 1u);
  EXPECT_LT(Area(window.GetRenderer().PaintedPixels()[0]), size.x * size.y / 10)
      << "one piece of three hundred layers, as many as the whole screen's";
}

// A window that keeps its picture is painted in place. Once it is another size, or after a swap has left its picture
// undefined, all of it is painted again and shown.
TEST_F(RendererTest, AWindowPaintedInPlaceIsPaintedWholeAtANewSizeOrAfterASwap) {
  Make(R"(<Camera background="#202020"/>)", Scene::World());
  Make(R"(<Image color="#406080" anchor="stretch"/>)");
  Node& moving = Make(R"(<Image sprite="probe/quarters" at="-400 600"/>)");
  const OffscreenContext context;
  const Vec2 small{540, 960}, large{720, 1280};
  FakeWindow window(large);
  Renderer renderer, whole;
  DrawList shown, next;
  struct Step {
    Vec2 size;
    bool inPlace, isWhole;
  };
  const std::vector<Step> steps{{small, true, true},  {small, true, false}, {large, true, true},
                                {large, true, false}, {large, false, true}, {large, true, true}};
  bool swapped = false;
  for (std::size_t step = 0; step < steps.size(); ++step) {
    const auto [size, inPlace, isWhole] = steps[step];
    moving.SetPosition(moving.Position() + Vec2{30, -20});
    next.Build(Scene::Current());
    window.Bind();
    if (swapped) {
      glClearColor(1, 0, 1, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    // At another size the pages may be read anew, at another level of detail.
    for (int tries = 0; !renderer.Present(next, shown, size, false, inPlace); ++tries) {
      ASSERT_LT(tries, 100);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::swap(next, shown);
    swapped = !inPlace;
    const auto painted = renderer.PaintedPixels();
    const Rect all{{}, size};
    EXPECT_EQ(painted.size() == 1 && painted[0] == all, isWhole) << "step " << step;

    const std::vector<Pixel> presented = window.Read();
    const Bitmap expected = whole.Capture(shown, size);
    std::size_t wrong = 0;
    for (int y = 0; y < expected.height; ++y) {
      for (int x = 0; x < expected.width; ++x) {
        wrong += presented[static_cast<std::size_t>(y * large.x + x)] != expected.At(x, expected.height - 1 - y);
      }
    }
    EXPECT_EQ(wrong, 0u) << "step " << step;
  }
}

// Until the window shows more than the background, a frame waits for its pages rather than show the background longer.
TEST_F(RendererTest, AfterAnEmptyFirstPictureTheNextWaitsForItsPages) {
  Make(R"(<Camera background="#202020"/>)", Scene::World());
  Make(R"(<Image sprite="probe/quarters"/>)");
  const OffscreenContext context;
  const Vec2 size{540, 960};
  FakeWindow window(size);
  for (const bool inPlace : {false, true}) {
    Renderer renderer;
    DrawList empty, list;
    list.Build(Scene::Current());
    window.Bind();
    EXPECT_TRUE(renderer.Present(empty, DrawList{}, size, false, inPlace));
    EXPECT_TRUE(renderer.Present(list, empty, size, false, inPlace)) << inPlace;
  }
}

// Copying a page to the card takes the main thread milliseconds, so a frame that has copied a large page starts no
// other copy, and the next frame goes on, whether or not the last was drawn.
class LargePagesTest : public DrawingTest {
 protected:
  LargePagesTest() {
    const Bitmap large{1024, 1024, std::vector<Pixel>(1024 * 1024, Pixel{255, 0, 0, 255})};
    std::ofstream atlas(folder_ + "/atlases/large.xml");
    atlas << "<Atlas>";
    for (const char* name : {"first", "second"}) {
      WritePageFile(large, folder_ + "/atlases/large-" + name + ".page");
      atlas << "<Page file=\"large-" << name << ".page\"><Sprite name=\"large/" << name
            << R"(" x="0" y="0" w="1024" h="1024" width="400" height="400"/></Page>)";
    }
    atlas << "</Atlas>";
  }

  static const TexturePage& PageOf(const char* sprite) { return *Sprite::Find(sprite).Frame()->page; }
};

TEST_F(LargePagesTest, AFrameCopiesAboutOneLargePageToTheCard) {
  const OffscreenContext context;
  TextureCache cache;
  cache.BeginFrame();
  EXPECT_FALSE(cache.Expect(PageOf("large/second"))) << "it is read on a worker";
  ASSERT_TRUE(cache.Expect(PageOf("large/first"), true));
  // Long enough for the other to have been read; were it not, this would hold all the same.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(cache.Expect(PageOf("large/second"))) << "this frame has copied its share";
  EXPECT_EQ(cache.PageCount(), 1u);
  cache.BeginFrame();
  EXPECT_TRUE(cache.Expect(PageOf("large/second"), true));
  EXPECT_EQ(cache.PageCount(), 2u);
}

// A page of more texels than a frame's share goes to the card in bands of rows over a few frames, and can be drawn once
// all of it is there; a frame that cannot be drawn without it copies the rest at once.
TEST_F(LargePagesTest, APageOfMoreTexelsThanAFramesShareIsCopiedOverAFewFrames) {
  // With its levels, 2.8 million texels: blue above row 700, green from there.
  constexpr Pixel kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};
  Bitmap huge{2048, 1024};
  for (int row = 0; row < huge.height; ++row) huge.pixels.insert(huge.pixels.end(), 2048, row < 700 ? kBlue : kGreen);
  WritePageFile(huge, folder_ + "/atlases/huge-0.page");
  std::ofstream(folder_ + "/atlases/huge.xml") << R"(<Atlas><Page file="huge-0.page">
    <Sprite name="huge/all" x="0" y="0" w="2048" h="1024" width="1080" height="540"/></Page></Atlas>)";
  const OffscreenContext context;
  for (const bool drawnAtOnce : {false, true}) {
    TextureCache cache;
    cache.BeginFrame();
    EXPECT_FALSE(cache.Expect(PageOf("huge/all"))) << "it is read on a worker";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    cache.BeginFrame();
    EXPECT_FALSE(cache.Expect(PageOf("huge/all"))) << "its texture made, which takes the frame's share";
    if (drawnAtOnce) {
      // Bound before all of it is there.
      EXPECT_EQ(cache.Bind(PageOf("huge/all"), 0), (Vec2{2048, 1024}));
      EXPECT_EQ(cache.PageCount(), 1u);
      continue;
    }
    cache.BeginFrame();
    EXPECT_FALSE(cache.Expect(PageOf("huge/all"))) << "two million texels copied";
    EXPECT_EQ(cache.PageCount(), 0u);
    cache.BeginFrame();
    EXPECT_TRUE(cache.Expect(PageOf("huge/all"))) << "all";
    EXPECT_EQ(cache.PageCount(), 1u);

    // Each band in its place, on every level.
    cache.Bind(PageOf("huge/all"), 0);
    GLint texture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    GLuint frame = 0;
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    for (const auto& [level, row, color] : {std::tuple{0, 0, kBlue},
                                            {0, 487, kBlue},
                                            {0, 699, kBlue},
                                            {0, 700, kGreen},
                                            {0, 976, kGreen},
                                            {0, 1023, kGreen},
                                            {1, 349, kBlue},
                                            {1, 350, kGreen}}) {
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
      Pixel seen{};
      glReadPixels(1000 >> level, row, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, seen.data());
      EXPECT_EQ(seen, color) << "level " << level << ", row " << row;
    }
    glDeleteFramebuffers(1, &frame);
  }
}

// Counted in the game's real time, which a driver moves faster than the clock.
TEST_F(LargePagesTest, APageUnusedForFiveSecondsIsDropped) {
  const OffscreenContext context;
  TextureCache cache;
  ASSERT_TRUE(cache.Expect(PageOf("large/first"), true));
  cache.EndFrame();
  Time::SkipRealTime(4);
  cache.EndFrame();
  EXPECT_EQ(cache.PageCount(), 1u);
  Time::SkipRealTime(2);
  cache.EndFrame();
  EXPECT_EQ(cache.PageCount(), 0u);
}

// Letting go of a page costs software GL a while: a screen's many large pages go over a few frames, not all in one.
TEST_F(LargePagesTest, ManyUnusedPagesAreDroppedOverAFewFrames) {
  const Bitmap large{1024, 1024, std::vector<Pixel>(1024 * 1024, Pixel{0, 0, 255, 255})};
  std::ofstream atlas(folder_ + "/atlases/many.xml");
  atlas << "<Atlas>";
  constexpr int kPages = 6;
  for (int page = 0; page < kPages; ++page) {
    const std::string name = "many-" + std::to_string(page);
    WritePageFile(large, folder_ + "/atlases/" + name + ".page");
    atlas << "<Page file=\"" << name << ".page\"><Sprite name=\"many/" << page
          << R"(" x="0" y="0" w="1024" h="1024" width="400" height="400"/></Page>)";
  }
  atlas << "</Atlas>";
  atlas.close();
  const OffscreenContext context;
  TextureCache cache;
  for (int page = 0; page < kPages; ++page) {
    cache.BeginFrame();
    ASSERT_TRUE(cache.Expect(PageOf(("many/" + std::to_string(page)).c_str()), true));
  }
  cache.EndFrame();
  ASSERT_EQ(cache.PageCount(), std::size_t{kPages});
  Time::SkipRealTime(6);
  cache.EndFrame();
  EXPECT_GT(cache.PageCount(), 0u) << "not all at once";
  EXPECT_LT(cache.PageCount(), std::size_t{kPages});
  // Also while nothing is drawn.
  cache.DropDue();
  EXPECT_EQ(cache.PageCount(), 0u);
}

// A screen of two large pages shows within a few frames, not after the longest wait of half a second.
TEST_F(LargePagesTest, AScreensPagesGoOnOverTheFramesThatWaitForThem) {
  Make(R"(<Image sprite="probe/grey"/>)");
  const OffscreenContext context;
  Renderer renderer;
  // As large as the canvas, so that the pages keep their finest level.
  const Vec2 size{1080, 1920};
  FakeWindow window(size);
  DrawList shown, next;
  next.Build(Scene::Current());
  ASSERT_TRUE(renderer.Present(next, shown, size, false));
  std::swap(next, shown);

  Make(R"(<Image sprite="large/first" at="-200 0"/>)");
  Make(R"(<Image sprite="large/second" at="200 0"/>)");
  next.Build(Scene::Current());
  // Each page takes a worker a few milliseconds to read, and many more on a busy machine: the frames that wait for them
  // end when they are read, well before the renderer would draw without them.
  const auto start = std::chrono::steady_clock::now();
  while (!renderer.Present(next, shown, size, false)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
}

// Where a page's texels are at least twice as small as the window's pixels, its finest level is left out of the
// texture; its pictures still land in their places in their colours.
TEST_F(RendererTest, PaintsASmallWindowWithLessDetail) {
  Make(R"(<Image sprite="probe/quarters" at="0 0" size="800"/>)");
  const OffscreenContext context;
  Renderer renderer;
  const Bitmap frame = renderer.Capture(Build(), {270, 480});
  const struct {
    Vec2 at;
    std::uint32_t rgb;
  } probes[] = {{{-200, 200}, 0xff0000}, {{200, 200}, 0x00ff00}, {{-200, -200}, 0x0000ff}, {{200, -200}, 0}};
  for (const auto& [at, rgb] : probes) {
    const Pixel seen = frame.At(135 + at.x / 4, 240 - at.y / 4);
    const Pixel expected = ToPixel(Color::Rgb(rgb));
    for (int channel = 0; channel < 3; ++channel)
      EXPECT_NEAR(seen[channel], expected[channel], 3) << at.x << " " << at.y;
  }
}

// A picture is read at its finest level alone up to two of the texels of its page's copy on the card on a pixel, as
// its levels would read it, and gives the same pixels; drawn smaller, by its levels, so that its finest detail does
// not shimmer through.
class FilteringTest : public DrawingTest {
 protected:
  FilteringTest() {
    // Stripes one texel wide and, beside them, two: a window half the canvas's width leaves the finest level out.
    Bitmap page{128, 64};
    for (int y = 0; y < page.height; ++y) {
      for (int x = 0; x < page.width; ++x) {
        const bool red = x < 64 ? x % 2 : x / 2 % 2;
        page.pixels.push_back(red ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 255});
      }
    }
    SavePng(page, folder_ + "/atlases/stripes-0.png");
    std::ofstream(folder_ + "/atlases/stripes.xml") << R"(<Atlas><Page file="stripes-0.png">
      <Sprite name="stripes/fine" x="0" y="0" w="64" h="64" width="64" height="64"/>
      <Sprite name="stripes/wide" x="64" y="0" w="64" h="64" width="64" height="64"/></Page></Atlas>)";
  }

  /// How far apart red and blue lie at most in the middle of a picture of that size at the canvas's middle.
  static int MostApart(const Bitmap& frame, float pixelsPerUnit, int size) {
    const int half = static_cast<int>(size * pixelsPerUnit / 2) - 2;
    int most = 0;
    for (int y = frame.height / 2 - half; y < frame.height / 2 + half; ++y) {
      for (int x = frame.width / 2 - half; x < frame.width / 2 + half; ++x)
        most = std::max(most, std::abs(frame.At(x, y)[0] - frame.At(x, y)[2]));
    }
    return most;
  }

  const OffscreenContext context_;
  Renderer renderer_;
};

TEST_F(FilteringTest, APictureDrawnSmallIsReadByItsLevels) {
  // Each is drawn alone, as the filtering is chosen for the quads drawn together. Card texels on a pixel: at 1080 wide
  // a canvas unit is a pixel; at 720, one and a half; at 540, two, and the card holds half the page's texels.
  const struct {
    int width;
    const char* sprite;
    int size;
    bool striped;
  } cases[] = {
      {1080, "fine", 64, true}, {1080, "fine", 40, true}, {1080, "fine", 30, false}, {1080, "fine", 13, false},
      {720, "fine", 64, true},  {720, "fine", 43, false}, {540, "wide", 40, true},   {540, "wide", 20, false},
  };
  for (const auto& [width, sprite, size, striped] : cases) {
    Node& image = Make(fmt::format(R"(<Image sprite="stripes/{}" size="{}"/>)", sprite, size));
    const float pixelsPerUnit = width / 1080.f;
    const Bitmap frame = renderer_.Capture(Build(), {static_cast<float>(width), width * 16 / 9.f});
    image.SetActive(false);
    const int apart = MostApart(frame, pixelsPerUnit, size);
    if (striped) {
      EXPECT_GT(apart, 100) << width << " " << sprite << " " << size;
    } else {
      EXPECT_LT(apart, 40) << width << " " << sprite << " " << size;
    }
  }
}

TEST_F(FilteringTest, ReadAloneOrByItsLevelsAPictureGivesTheSamePixels) {
  for (const float turn : {0.f, 30.f, 45.f}) {
    Node& large = Make(fmt::format(R"(<Image sprite="stripes/fine" size="40" rotation="{}"/>)", turn));
    const Bitmap alone = renderer_.Capture(Build(), {1080, 1920});
    // Drawn together with a small one, which the levels must read.
    Node& small = Make(R"(<Image sprite="stripes/fine" at="300 300" size="9"/>)");
    const Bitmap withLevels = renderer_.Capture(Build(), {1080, 1920});
    large.SetActive(false);
    small.SetActive(false);
    int differing = 0;
    for (int y = 900; y < 1020; ++y) {
      for (int x = 480; x < 600; ++x) differing += alone.At(x, y) != withLevels.At(x, y);
    }
    EXPECT_EQ(differing, 0) << turn;
  }
}

TEST_F(RendererTest, TheGlyphSheetGrowsAndKeepsTheGlyphsAlreadyOnIt) {
  const OffscreenContext context;
  Renderer renderer;
  Make(R"(<Camera background="#000000"/>)", Scene::World());
  Make(R"(<Text at="-300 -400" text="I" fontSize="600"/>)");
  const auto faceOfI = [&] { return renderer.Capture(Build(), {540, 960}).At(270 - 150, 480 + 200)[0]; };
  EXPECT_GT(faceOfI(), 250);

  // Enough new letters to fill several rows of the sheet, then one more drawn large.
  std::string letters;
  for (char32_t letter = U'\u00c0'; letter <= U'\u017f'; ++letter) letters += fmt::format("&#{};", int(letter));
  const int before = Font::Main().SheetHeight();
  Make(fmt::format(R"(<Text at="0 800" size="1000 100" text="{}" fontSize="40"/>)", letters));
  Make(R"(<Text at="300 -400" text="W" fontSize="600"/>)");
  const Bitmap frame = renderer.Capture(Build(), {540, 960});
  EXPECT_GT(Font::Main().SheetHeight(), before);
  EXPECT_GT(frame.At(270 - 150, 480 + 200)[0], 250);
  EXPECT_GT(frame.At(270 + 150, 480 + 200 - 60)[0], 200);
  EXPECT_TRUE(log::Errors().empty());
}

TEST_F(RendererTest, AGlyphTurnedAQuarterHasAsSharpAnEdgeAsOneUpright) {
  const OffscreenContext context;
  Renderer renderer;
  Make(R"(<Camera background="#000000"/>)", Scene::World());
  Make(R"(<Text at="-270 0" text="I" fontSize="600"/>)");
  Make(R"(<Text at="270 0" text="I" fontSize="600" rotation="90"/>)");
  const Bitmap frame = renderer.Capture(Build(), {540, 960});
  // The sheet is wider than it is tall, which a turned glyph's edge must not feel.
  ASSERT_LT(Font::Main().SheetHeight(), Font::kSheetSize);
  int upright = 0, turned = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const int value = frame.At(x, y)[0];
      if (value > 15 && value < 240) ++(x < frame.width / 2 ? upright : turned);
    }
  }
  EXPECT_GT(upright, 100);
  EXPECT_NEAR(turned, upright, upright / 4);
}

TEST_F(RendererTest, TheCompilerIsLetGoAfterFiveStillSecondsAndTakenUpAgainWhenAVariantIsNew) {
  const OffscreenContext context;
  Renderer renderer;
  Make(R"(<Image sprite="probe/quarters" at="0 0" size="800"/>)");
  renderer.Capture(Build(), {270, 480});
  EXPECT_TRUE(renderer.HoldsCompiler());
  // No frame is drawn while the screen is still.
  Time::SkipRealTime(4);
  renderer.Rest();
  EXPECT_TRUE(renderer.HoldsCompiler());
  Time::SkipRealTime(2);
  renderer.Rest();
  EXPECT_FALSE(renderer.HoldsCompiler());

  Make(R"(<Image sprite="probe/grey" at="0 0" size="800" color="#ff8000" stain="true"/>)");
  const Pixel seen = renderer.Capture(Build(), {270, 480}).At(135, 240);
  EXPECT_TRUE(renderer.HoldsCompiler());
  EXPECT_GT(seen[0], 200);
  EXPECT_LT(seen[2], 60);
}

// Presents each step in a window and says at which the window first differs from a whole painting, and where; empty
// when none does.
std::string FirstWrongStep(const std::vector<std::function<void()>>& changes, Vec2 size = {540, 960},
                           std::size_t* mostBackdropQuads = nullptr) {
  PresentingWindow window(size);
  Renderer whole;
  for (std::size_t step = 0; step < changes.size(); ++step) {
    changes[step]();
    if (!window.Present()) return fmt::format("step {} was not presented", step);
    if (mostBackdropQuads) *mostBackdropQuads = std::max(*mostBackdropQuads, window.GetRenderer().BackdropQuads());
    const std::vector<Pixel> presented = window.Read();
    const Bitmap expected = whole.Capture(window.Shown(), size);
    for (std::size_t i = 0; i < presented.size(); ++i) {
      const int x = static_cast<int>(i % expected.width), y = static_cast<int>(i / expected.width);
      const Pixel want = expected.At(x, expected.height - 1 - y);
      if (presented[i] != want) {
        return fmt::format("step {}, pixel ({}, {}): {} {} {} for {} {} {}", step, x, y, presented[i][0],
                           presented[i][1], presented[i][2], want[0], want[1], want[2]);
      }
    }
  }
  return {};
}

// Areas, parts of the backdrop and quads meet in whole pixels: a pixel that two parts share, or that a quad reaches
// only where an area was rounded out to it, is painted as a whole painting paints it.
TEST_F(RendererTest, WhatMeetsWithinAPixelIsPaintedRight) {
  Make(R"(<Camera background="#202020"/>)", Scene::World());
  Make(R"(<Image color="#406080" anchor="stretch"/>)");
  // Two parts of the backdrop, less than a pixel apart, under a shade.
  Node& low = Make(R"(<Image color="#ff0000" size="100 100" at="-150.6 -150"/>)");
  Make(R"(<Image color="#ffffff" size="600 400" alpha="0.5"/>)");
  Node& high = Make(R"(<Image color="#00ff00" size="100 100" at="-42.2 -150"/>)");
  Node& between = Make(R"(<Image color="#0000ff" size="40 50" at="-119 -75"/>)");
  // A picture that starts within the last pixel of one that moves, in a batch of two pages, painted in runs.
  Node& moving = Make(R"(<Image color="#ff0000" size="96.4 100" at="48.2 500"/>)");
  Make(R"(<Image sprite="probe/grey" at="200.6 600" size="200 400"/>)");
  Make(R"(<Text at="0 -600" text="Quill" fontSize="120"/>)");
  Node& later = Make(R"(<Image color="#0000ff" size="48.2 40" at="74.1 600"/>)");
  std::vector<std::function<void()>> changes{[] {}, [] {}};
  for (int i = 1; i <= 40; ++i) {
    changes.emplace_back([&, i] {
      low.SetPosition({-150.6f, -150.f + 3 * i});
      high.SetPosition({-42.2f, -150.f + 3 * i});
      moving.SetPosition({48.2f, 500.f + 5 * i});
    });
  }
  changes.emplace_back([&] {
    between.Get<Image>()->SetColor(Color::Rgb(0xffff00));
    later.Get<Image>()->SetColor(Color::Rgb(0x00ffff));
  });
  std::size_t backdrop = 0;
  EXPECT_EQ(FirstWrongStep(changes, {540, 960}, &backdrop), "");
  EXPECT_GT(backdrop, 0u) << "the last changes were painted from the backdrop";
}

// A small change far down the list, a cloud drifting at the back, that overlaps one far above it leaves the part where
// only that one changes a backdrop of all the quads below it.
TEST_F(RendererTest, ACloudDriftingAtTheBackLeavesWhatTurnsAboveItItsBackdrop) {
  Make(R"(<Camera background="#202020"/>)", Scene::World());
  Make(R"(<Image color="#406080" anchor="stretch"/>)");
  Node& cloud = Make(R"(<Image color="#ffffff" size="160 60" at="-150 150" alpha="0.8"/>)");
  for (int i = 0; i < 12; ++i) {
    Make(fmt::format(R"(<Image color="#{:06x}" size="200 200" at="{} {}" alpha="0.6"/>)", 0x804000 + i * 0x10,
                     -120 + (i % 4) * 60, 40 + (i / 4) * 50));
  }
  Node& sail = Make(R"(<Image sprite="probe/quarters" size="360" at="0 100"/>)");
  std::vector<std::function<void()>> changes{[] {}};
  for (int frame = 1; frame <= 45; ++frame) {
    changes.emplace_back([&, frame] {
      cloud.SetPosition({-150.f + frame, 150});
      sail.SetLocalRotation(frame * 3.f);
    });
  }
  std::size_t backdrop = 0;
  EXPECT_EQ(FirstWrongStep(changes, {540, 960}, &backdrop), "");
  EXPECT_EQ(backdrop, 14u) << "all below the sail, where the cloud is not";
}

// Turning pictures and small ones are painted right in their changed areas at each size of window, large ones with
// their clear corners left out too.
TEST_F(RendererTest, TurningPicturesArePaintedRightAtEverySize) {
  Make(R"(<Camera background="#202020"/>)", Scene::World());
  Make(R"(<Image color="#ff00ff" anchor="stretch"/>)");
  float x = -500;
  for (const float side : {128.f, 64.f, 48.f, 40.f, 32.f, 24.f, 16.f, 10.f, 6.f}) {
    Make(fmt::format(R"(<Image sprite="probe/block" size="{} {}" at="{} -800"/>)", side, side, x));
    x += side + 13.3f;
  }
  std::vector<Node*> turned;
  for (int i = 0; i < 12; ++i) {
    const float across = -450.f + (i % 6) * 180, up = -300.f + (i / 6) * 380;
    Make(fmt::format(R"(<Image color="#ffffff" size="150 300" at="{} {}"/>)", across, up));
    turned.push_back(&Make(fmt::format(R"(<Image color="#ff0000" size="{} {}" at="{} {}"/>)", 97.3 + i, 211.7 + i,
                                       across + 0.37 * i, up - 0.21 * i)));
  }
  // Turned corners that are clear are left out.
  turned.push_back(&Make(R"(<Image sprite="probe/block" size="430 390" at="-30 620"/>)"));
  std::vector<std::function<void()>> changes{[] {}};
  for (int frame = 0; frame < 20; ++frame) {
    changes.emplace_back([&, frame] {
      for (std::size_t i = 0; i < turned.size(); ++i) turned[i]->SetLocalRotation(frame * 4.1f + i * 7.1f);
    });
  }
  for (const Vec2 size : {Vec2{540, 960}, Vec2{1080, 1920}, Vec2{270, 480}, Vec2{720, 1280}}) {
    EXPECT_EQ(FirstWrongStep(changes, size), "") << size.x;
  }
}

// More parts change than are kept apart, at depths near each other in the list and all far apart, and a change below
// some of them leaves those out of date there.
TEST_F(RendererTest, ManyPartsAtManyDepthsArePaintedRight) {
  Make(R"(<Camera background="#202020"/>)", Scene::World());
  for (const bool allFarApart : {false, true}) {
    Scene::Canvas().DestroyChildren();
    Make(R"(<Image color="#406080" anchor="stretch"/>)");
    Node& shade = Make(R"(<Image color="#ffffff" size="700 700" at="-100 -200" alpha="0.3"/>)");
    std::vector<Node*> turning;
    for (int i = 0; i < 20; ++i) {
      const float across = -400.f + (i % 4) * 260, up = -760.f + (i / 4) * 380;
      for (int under = 0; under < (allFarApart || i % 3 == 0 ? 10 : 2); ++under) {
        Make(fmt::format(R"(<Image color="#{:06x}" size="150 150" at="{} {}" alpha="0.5"/>)", 0x204080 + under * 0x0800,
                         across + under * 7.3f, up - under * 5.1f));
      }
      turning.push_back(&Make(fmt::format(R"(<Image sprite="probe/quarters" size="{}" at="{} {}"/>)", 110 + i,
                                          across + 0.37f * i, up + 0.61f * i)));
    }
    std::vector<std::function<void()>> changes{[] {}};
    for (int frame = 1; frame <= 40; ++frame) {
      changes.emplace_back([&, frame] {
        for (std::size_t i = 0; i < turning.size(); ++i) turning[i]->SetLocalRotation(frame * 3.3f + i * 11.f);
        if (frame == 34) shade.Get<Image>()->SetColor(Color::Rgb(0xffe0a0).WithAlpha(0.3f));
      });
    }
    for (const Vec2 size : {Vec2{540, 960}, Vec2{720, 1280}}) {
      std::size_t backdrop = 0;
      EXPECT_EQ(FirstWrongStep(changes, size, &backdrop), "") << size.x << " " << allFarApart;
      EXPECT_GT(backdrop, 0u) << size.x << " " << allFarApart;
    }
  }
}

// What a full-screen page hides stays on the card, so that closing the page waits for nothing.
TEST_F(RendererTest, PagesThatAFullScreenPageHidesAreThereWhenItCloses) {
  Make(R"(<Camera background="#202020"/>)", Scene::World());
  Make(R"(<Image sprite="probe/quarters" size="400"/>)");
  Node& page = Make(R"(<Image color="#305030" anchor="stretch"/>)");
  Node& moving = Make(R"(<Image color="#ff0000" size="10 10" at="0 500"/>)");
  PresentingWindow window;
  const auto present = [&] { return window.Present(); };
  page.SetActive(false);
  ASSERT_TRUE(present());
  ASSERT_TRUE(present());
  page.SetActive(true);
  ASSERT_TRUE(present());
  Time::SkipRealTime(6);
  moving.SetPosition({0, 400});
  ASSERT_TRUE(present());
  page.SetActive(false);
  EXPECT_TRUE(present());
}

// The backdrop follows frames that change one after the other in the game's real time, however long each takes on the
// clock, and goes once nothing has changed for a while.
TEST_F(RendererTest, TheBackdropIsTimedInTheGamesRealTime) {
  Make(R"(<Image color="#406080" anchor="stretch"/>)");
  Node& moving = Make(R"(<Image sprite="probe/quarters" size="100"/>)");
  const struct {
    double between;    // Seconds of real time between frames.
    int slowFrame;     // After which frame a gap of 0.2 s comes; 0 for none.
    bool hasBackdrop;  // After 40 frames.
  } cases[] = {{0.05, 0, true}, {0.05, 29, false}, {0.0, 0, true}};
  for (const auto& [between, slowFrame, hasBackdrop] : cases) {
    PresentingWindow window;
    for (int frame = 1; frame <= 40; ++frame) {
      moving.SetPosition({frame * 3.f, 0});
      Time::SkipRealTime(frame == slowFrame ? 0.2 : between);
      ASSERT_TRUE(window.Present());
    }
    EXPECT_EQ(window.GetRenderer().BackdropQuads() > 0, hasBackdrop) << between << " " << slowFrame;
    if (!hasBackdrop) continue;
    Time::SkipRealTime(6);
    window.Rest();
    EXPECT_EQ(window.GetRenderer().BackdropQuads(), 0u) << "still for 6 s";
  }
}

// A window of no size and an empty list, while a backdrop is in use, draw nothing wrong afterwards.
TEST_F(RendererTest, AWindowOfNoSizeOrAnEmptyListLeavesTheNextPicturesRight) {
  Make(R"(<Camera background="#202020"/>)", Scene::World());
  Make(R"(<Image color="#406080" anchor="stretch"/>)");
  Node& moving = Make(R"(<Image color="#ff0000" size="100 100" at="-150 -150"/>)");
  std::vector<std::function<void()>> changes;
  for (int i = 0; i < 40; ++i) changes.emplace_back([&, i] { moving.SetPosition({-150.f, -150.f + 3 * i}); });
  std::size_t backdrop = 0;
  ASSERT_EQ(FirstWrongStep(changes, {540, 960}, &backdrop), "");
  ASSERT_GT(backdrop, 0u);
  const OffscreenContext context;
  Renderer renderer;
  DrawList list, empty;
  list.Build(Scene::Current());
  EXPECT_TRUE(renderer.Present(list, empty, {0, 0}, false, true));
  EXPECT_TRUE(renderer.Present(empty, list, {540, 960}, false, true));
  EXPECT_TRUE(renderer.Present(list, empty, {540, 960}, false, true));
}

}  // namespace
}  // namespace qf
