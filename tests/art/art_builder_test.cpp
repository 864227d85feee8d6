/*
 * Checks the sprite builder from drawing to page: SVG files are written into a temporary folder,
 * built into an atlas, and judged by the atlas entries, the pixels of the pages or the error
 * thrown. Entry and PixelOf read the atlas that the latest Build loaded, so they need a Build
 * before them. An entry's parent is its page, which is how the tests tell whether sprites share
 * one.
 */
#include <fmt/format.h>

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <numbers>
#include <pugixml.hpp>
#include <set>

#include "art/atlas.h"
#include "engine/draw/page_file.h"

namespace qf::art {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using Pixel = Bitmap::Pixel;

constexpr Pixel kRed = {255, 0, 0, 255};
constexpr Pixel kBlue = {0, 0, 255, 255};

class ArtBuilder : public testing::Test {
 protected:
  ArtBuilder() {
    std::string pattern = fs::temp_directory_path() / "quillfen-art-XXXXXX";
    root_ = mkdtemp(pattern.data());
    fs::create_directory(root_ / "shared");
    fs::create_directory(root_ / "toys");
  }
  ~ArtBuilder() override { fs::remove_all(root_); }

  void Draw(const std::string& file, const std::string& content) {
    // The wrapper adds no line break, so line numbers in messages are those of the content. A
    // symbol without a viewBox of its own comes out 20 by 20.
    WriteFile(root_ / file, "<svg viewBox='0 0 20 20'>" + content + "</svg>");
  }

  void Build() {
    // A new RenderCache over the same folder each time, so that a second build in a test meets the
    // files of the first.
    WriteAtlas("toys", LoadSprites(root_ / "toys"), RenderCache(root_ / "cache"), root_ / "out");
    // Loading replaces the document, so nodes taken from Entry before a further Build must not be
    // used after it.
    ASSERT_TRUE(atlas_.load_file((root_ / "out/toys.xml").c_str()));
  }

  pugi::xml_node Entry(const std::string& name) const {
    return atlas_.select_node(("//Sprite[@name='toys/" + name + "']").c_str()).node();
  }

  Pixel PixelOf(const std::string& name, int x, int y) const {
    const auto entry = Entry(name);
    // As the game reads it: premultiplied.
    const engine::Bitmap page =
        ReadPageFile(root_ / "out" / entry.parent().attribute("file").value(), 0).levels.front();
    // Counted from the sprite's own corner on the page, so -1 or a value past the size reaches
    // into the margin round it.
    return page.At(entry.attribute("x").as_int() + x, entry.attribute("y").as_int() + y);
  }

  std::set<fs::path> CacheFiles() const { return {fs::directory_iterator(root_ / "cache"), fs::directory_iterator()}; }

  fs::path root_;
  pugi::xml_document atlas_;
};

TEST_F(ArtBuilder, VariantsOfASharedPieceGetTheirColoursSizesAndBorders) {
  // $1 is the colour and $2 the opacity, with '#f00 1' as their defaults: a use that gives just a
  // colour stays opaque.
  Draw("shared/pieces.svg", "<rect id='block' with='#f00 1' width='20' height='20' fill='$1' opacity='$2'/>");
  Draw("toys/blocks.svg", R"(
      <symbol id='*_block' scale='2' resolution='.5' slice='2 3' pivot='0 1' variants='red:#f00 blue:#00f'>
        <use href='#block' with='$1'/>
      </symbol>
      <symbol id='block'><use href='#block' with='#f00 .5'/></symbol>)");
  Build();

  EXPECT_EQ(PixelOf("red_block", 10, 10), kRed);
  EXPECT_EQ(PixelOf("blue_block", -1, 20), kBlue) << "edges are extruded";
  // Half of 255 is 127.5, which may round either way; red is multiplied by the same half.
  EXPECT_THAT(PixelOf("block", 5, 5), testing::ElementsAre(testing::AnyOf(127, 128), 0, 0, testing::AnyOf(127, 128)))
      << "premultiplied";
  const auto entry = Entry("red_block");
  // 20 units at scale 2 make a width of 40, and half the resolution makes 20 texels of it. The
  // slice is scaled like the width: 2 and 3 become 4 and 6, given for both pairs of sides.
  EXPECT_EQ(entry.attribute("w").as_int(), 20);
  EXPECT_EQ(entry.attribute("width").as_int(), 40);
  EXPECT_STREQ(entry.attribute("slice").value(), "4 6 4 6");
  EXPECT_STREQ(entry.attribute("pivot").value(), "0 1");
}

TEST_F(ArtBuilder, CopiesArePlacedInOrderAndChildrenStayInsideTheirShape) {
  // The square covers 2 to 4 both ways, its copy lies 10 lower, and both are mirrored about x =
  // 10, to 16 to 18.
  Draw("toys/dots.svg",
       "<symbol id='dots' fill='#f00'><rect width='1' height='1' at='2 2 2' repeat='2 0 10' mirror='10'/></symbol>");
  // The blue child is 20 wide but ends with its parent at 10, so that (15, 5) stays clear.
  Draw("toys/inlay.svg", "<rect width='10' height='20' fill='#f00'><rect width='20' height='10' fill='#00f'/></rect>");
  Build();

  for (const auto& [x, y] : {std::pair{3, 3}, {3, 13}, {16, 3}, {16, 13}}) EXPECT_EQ(PixelOf("dots", x, y), kRed);
  EXPECT_EQ(PixelOf("dots", 10, 10)[3], 0);
  EXPECT_EQ(PixelOf("inlay", 5, 5), kBlue);
  EXPECT_EQ(PixelOf("inlay", 5, 15), kRed);
  EXPECT_EQ(PixelOf("inlay", 15, 5)[3], 0);
}

TEST_F(ArtBuilder, OnlyAChangeToWhatASpriteUsesDrawsItAgain) {
  const auto define = [&](const std::string& used, const std::string& unused) {
    Draw("shared/paints.svg", "<linearGradient id='used'><stop stop-color='" + used + "'/></linearGradient>" +
                                  "<rect id='unused' fill='" + unused + "'/>");
  };
  Draw("toys/block.svg", "<rect width='20' height='20' fill='url(#used)'/>");
  define("#f00", "#000");
  Build();
  const auto cached = CacheFiles();

  define("#f00", "#fff");
  Build();
  EXPECT_EQ(CacheFiles(), cached);

  // Cut to half, the files still exist under the right names, so finding a file is not enough for
  // the build to use it.
  for (const auto& file : cached) fs::resize_file(file, fs::file_size(file) / 2);
  Build();
  EXPECT_EQ(PixelOf("block", 5, 5), kRed) << "a damaged cache is not trusted";

  define("#00f", "#fff");
  Build();
  EXPECT_EQ(PixelOf("block", 5, 5), kBlue);
}

TEST_F(ArtBuilder, ALargePictureHasAPageToItselfThatGoesWithIt) {
  Draw("toys/small.svg", "<symbol id='small' variants='a b'/>");
  Draw("toys/large.svg", "<symbol id='large' viewBox='0 0 600 600'/>");
  Build();
  EXPECT_EQ(Entry("small_a").parent(), Entry("small_b").parent());
  EXPECT_NE(Entry("small_a").parent(), Entry("large").parent());
  EXPECT_TRUE(fs::exists(root_ / "out/toys-1.page"));

  // With the large picture gone one page is enough, and the build must delete the page file left
  // over from before.
  fs::remove(root_ / "toys/large.svg");
  Build();
  EXPECT_FALSE(fs::exists(root_ / "out/toys-1.page"));
}

TEST_F(ArtBuilder, SpritesOfAGroupOrOfAVariantShareOnlyTheirOwnPagesAndAloneOnesHaveOneEach) {
  Draw("toys/small.svg",
       "<symbol id='small' variants='a b'/><symbol id='shape' page='alone'/><symbol id='other' page='alone'/>"
       "<symbol id='hud' variants='a b' page='board'/>"
       "<symbol id='*_head' variants='red blue' page='*'/><symbol id='*_tail' variants='red blue' page='*'/>");
  Build();
  EXPECT_EQ(Entry("small_a").parent(), Entry("small_b").parent());
  EXPECT_EQ(Entry("hud_a").parent(), Entry("hud_b").parent());
  EXPECT_EQ(Entry("red_head").parent(), Entry("red_tail").parent());
  EXPECT_EQ(Entry("blue_head").parent(), Entry("blue_tail").parent());
  // One entry from each group: the plain ones, two alone, the board, red and blue. A set drops
  // repeats, so six are left only if no two groups share a page.
  const std::set<pugi::xml_node> pages{Entry("small_a").parent(),  Entry("shape").parent(),
                                       Entry("other").parent(),    Entry("hud_a").parent(),
                                       Entry("red_head").parent(), Entry("blue_head").parent()};
  EXPECT_EQ(pages.size(), 6);
}

TEST_F(ArtBuilder, ABadDrawingIsAnErrorThatNamesItsFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n<g>", "bad.svg:2"},
      {"<use href='#missing'/>", "#missing"},
      {"<rect fill='url(#missing)'/>", "#missing"},
      {"<rect solid='mauve'/>", "mauve"},
      {"<rect finish='varnish'/>", "varnish"},
      {"<rect fill='$2'/>", "$2"},
      {"<rect at='1 x'/>", "not a number"},
      {"<g id='loop'><use href='#loop'/></g>", "uses itself"},
      {"<symbol id='a' slice='11'/>", "slice"},
      {"<symbol id='a' resolution='0'/>", "pixels"},
      {"<symbol id='a'/><symbol id='a'/>", "already"},
  };
  for (const auto& [content, message] : cases) {
    Draw("toys/bad.svg", content);
    EXPECT_THAT([&] { Build(); },
                testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bad.svg"), HasSubstr(message))))
        << content;
  }
}

// What an opaque area covers is left out of a frame, so every pixel of it and of the margin round it must be opaque.
TEST_F(ArtBuilder, AnOpaqueAreaLiesWellInsideOpaquePixels) {
  Draw("toys/shapes.svg", R"(
      <symbol id='square' viewBox='0 0 200 100'><rect width='200' height='100' fill='#f00'/></symbol>
      <symbol id='disc' viewBox='0 0 200 200'><circle cx='100' cy='100' r='100' fill='#f00'/></symbol>
      <symbol id='ring' viewBox='0 0 200 200'>
        <circle cx='100' cy='100' r='90' fill='none' stroke='#f00' stroke-width='20'/></symbol>
      <symbol id='glass' viewBox='0 0 200 200'><rect width='200' height='200' fill='#f00' opacity='.9'/></symbol>
      <symbol id='chip' viewBox='0 0 30 30'><rect width='30' height='30' fill='#f00'/></symbol>)");
  Draw("toys/backdrop.svg",
       "<symbol id='backdrop' viewBox='0 0 600 600'><rect width='600' height='600' fill='#f00'/></symbol>");
  Build();
  // The attribute is in page coordinates, so the sprite's place is taken off. Numbers after the
  // first four, which describe a further area, are ignored.
  const auto area = [&](const std::string& name) {
    int x = 0, y = 0, width = 0, height = 0;
    std::sscanf(Entry(name).attribute("opaque").value(), "%d %d %d %d", &x, &y, &width, &height);
    return PixelArea{x - Entry(name).attribute("x").as_int(), y - Entry(name).attribute("y").as_int(), width, height};
  };
  // 16 off every side: 200 - 32 = 168 and 100 - 32 = 68.
  EXPECT_EQ(area("square"), (PixelArea{16, 16, 168, 68})) << "all but the margin";
  EXPECT_EQ(area("backdrop"), (PixelArea{0, 0, 600, 600})) << "alone on its page, nothing bleeds in";
  const PixelArea disc = area("disc");
  // The inscribed square is about 141 across, and 109 within its margin, so 100 by 100 leaves some
  // slack.
  EXPECT_GT(disc.width * disc.height, 100 * 100) << "most of the disc's inscribed square";
  for (int y = disc.y - 16; y < disc.y + disc.height + 16; y += 4) {
    for (int x = disc.x - 16; x < disc.x + disc.width + 16; x += 4)
      ASSERT_EQ(PixelOf("disc", x, y)[3], 255) << x << " " << y;
  }
  std::array<int, 8> cross{};
  EXPECT_EQ(std::sscanf(Entry("disc").attribute("opaque").value(), "%d %d %d %d %d %d %d %d", &cross[0], &cross[1],
                        &cross[2], &cross[3], &cross[4], &cross[5], &cross[6], &cross[7]),
            8)
      << "a disc has a square and a band across or up";
  const PixelArea band{cross[4] - Entry("disc").attribute("x").as_int(),
                       cross[5] - Entry("disc").attribute("y").as_int(), cross[6], cross[7]};
  EXPECT_TRUE(band.width > disc.width || band.height > disc.height) << "it reaches past the square";
  for (int y = band.y - 16; y < band.y + band.height + 16; y += 4) {
    for (int x = band.x - 16; x < band.x + band.width + 16; x += 4)
      ASSERT_EQ(PixelOf("disc", x, y)[3], 255) << x << " " << y;
  }
  // sscanf returns how many numbers it read; a fifth would mean a second area.
  EXPECT_EQ(std::sscanf(Entry("square").attribute("opaque").value(), "%d %d %d %d %d", &cross[0], &cross[1], &cross[2],
                        &cross[3], &cross[4]),
            4)
      << "a square has one";
  // The ring's band is 20 wide, too little for 16 on both sides; the glass has no pixel at 255;
  // the chip, 30 across, is smaller than two margins.
  for (const char* none : {"ring", "glass", "chip"}) EXPECT_FALSE(Entry(none).attribute("opaque")) << none;
}

// A cut across a picture's corners leaves out only clear pixels, 16 texels across and 16 up from the rest, at every
// corner; none is given where it would be under an eighth of the shorter side.
TEST_F(ArtBuilder, ClearCornersLieWellAwayFromWhatThePictureShows) {
  const auto disc = [](int radius, const std::string& more = "") {
    return fmt::format("<circle cx='200' cy='200' r='{}' fill='#f00'/>{}", radius, more);
  };
  // A disc that would pass alone, with a mark in one corner: one value holds for all four corners,
  // so a mark in any of them must rule it out.
  const auto speck = [&](int x, int y) {
    return disc(200, fmt::format("<rect x='{}' y='{}' width='4' height='4' fill='#f00'/>", x, y));
  };
  // Along both sides from a corner to a pixel that shows, less the margin: a centred disc's nearest lies on the
  // diagonal.
  const auto past = [](double nearest) { return static_cast<int>(nearest) - 32; };
  // For the disc of radius 200, x + y from the corner is least at 400 - 282.8 = 117.2, so past
  // gives 117 - 32 = 85, and 82 to 85 is accepted. The dot has room for 263 but gets 100, half the
  // shorter side. Radius 220 gives 56, above the least of 400 / 8 = 50; radius 226 gives 48, and
  // so none.
  const struct {
    const char* name;
    std::string viewBox, content;
    int least, most;  // 0 for none.
  } cases[] = {
      {"disc", "0 0 400 400", disc(200), past(400 - 200 * std::numbers::sqrt2) - 3,
       past(400 - 200 * std::numbers::sqrt2)},
      {"ring", "0 0 400 400", "<circle cx='200' cy='200' r='180' fill='none' stroke='#f00' stroke-width='20'/>",
       past(400 - 190 * std::numbers::sqrt2) - 3, past(400 - 190 * std::numbers::sqrt2)},
      // Wide: 600 less the length of (400, 200) to the ellipse's nearest point.
      {"wide", "0 0 800 400", "<ellipse cx='400' cy='200' rx='400' ry='200' fill='#f00'/>", past(600 - 447.2) - 3,
       past(600 - 447.2)},
      {"dot", "0 0 400 200", "<circle cx='200' cy='100' r='3' fill='#f00'/>", 100, 100},
      {"large", "0 0 400 400", disc(220), past(400 - 220 * std::numbers::sqrt2) - 3,
       past(400 - 220 * std::numbers::sqrt2)},
      {"larger", "0 0 400 400", disc(226), 0, 0},
      {"top_left", "0 0 400 400", speck(4, 4), 0, 0},
      {"top_right", "0 0 400 400", speck(392, 4), 0, 0},
      {"bottom_left", "0 0 400 400", speck(4, 392), 0, 0},
      {"bottom_right", "0 0 400 400", speck(392, 392), 0, 0},
      {"square", "0 0 400 400", "<rect width='400' height='400' fill='#f00'/>", 0, 0},
      {"chip", "0 0 60 60", "<circle cx='30' cy='30' r='30' fill='#f00'/>", 0, 0},
  };
  std::string symbols;
  for (const auto& [name, viewBox, content, least, most] : cases) {
    symbols += fmt::format("<symbol id='{}' viewBox='{}'>{}</symbol>", name, viewBox, content);
  }
  Draw("toys/corners.svg", symbols);
  Build();
  for (const auto& [name, viewBox, content, least, most] : cases) {
    const pugi::xml_attribute clear = Entry(name).attribute("clear");
    // Here 0 asks for the attribute to be absent, not for a value of 0.
    if (most == 0) {
      EXPECT_FALSE(clear) << name;
      continue;
    }
    EXPECT_GE(clear.as_int(), least) << name;
    EXPECT_LE(clear.as_int(), most) << name;
  }
}

}  // namespace
}  // namespace qf::art
