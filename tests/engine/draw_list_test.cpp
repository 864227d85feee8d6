/*
 * Builds draw lists from small scenes written as XML and checks which quads they hold and in what
 * order, where those lie, which areas count as covers, and how batches fall into draw calls. The
 * tests make nodes under the canvas or the world, call Build, and read the result from what it
 * returns or from the fixture's list_. Vertices come in fours, one group to a quad. The next Build
 * fills list_ anew, so a list to compare with must be copied first. Where a table of cases shares
 * a scene, each case's node is switched off at its end, or the next list would hold it too.
 */
#include <fmt/format.h>

#include <gmock/gmock.h>
#include <fstream>

#include "drawing_fixture.h"
#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/image.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DrawListTest : public DrawingTest {
 protected:
  // The tests number their pictures in the red channel.
  std::vector<int> DrawnNumbers() {
    std::vector<int> numbers;
    const auto vertices = Build().Vertices();
    // One vertex stands for its quad, so a picture cut into several quads would give its number
    // several times. A colour of #080000 reads as 8, and an untinted picture as 255.
    for (std::size_t i = 0; i < vertices.size(); i += 4) numbers.push_back(vertices[i].style.color[0]);
    return numbers;
  }

  // The list's one batch, which holds so many pages and quads; null, having failed, when it does not.
  static const DrawList::Batch* OnlyBatch(const DrawList& list, int pages, int quads) {
    // These are EXPECTs because gtest's ASSERT macros return nothing and cannot be used in a
    // function with a result. Callers assert on the pointer before they use it; it points into the
    // list, so it must not outlive the next Build.
    EXPECT_EQ(list.Batches().size(), 1u);
    if (list.Batches().size() != 1) return nullptr;
    const DrawList::Batch& batch = list.Batches()[0];
    EXPECT_EQ(batch.pageCount, pages);
    EXPECT_EQ(batch.quadCount, quads);
    return batch.pageCount == pages && batch.quadCount == quads ? &batch : nullptr;
  }
};

TEST_F(DrawListTest, WorldGoesByLayerOrderAndGroupAndLiesUnderTheCanvas) {
  Make(R"(<Image color="#080000" size="10" order="-99"><Image color="#090000" size="10"/></Image>)");
  Make(R"(<Node>
    <SpriteRenderer sprite="probe/grey" color="#070000" layer="Items" order="-5"/>
    <SortingGroup order="2">
      <SpriteRenderer sprite="probe/grey" color="#040000" layer="Overlay"/>
      <SortingGroup order="-1"><SpriteRenderer sprite="probe/grey" color="#030000" order="99999"/></SortingGroup>
    </SortingGroup>
    <SpriteRenderer sprite="probe/grey" color="#050000" order="10000">
      <SpriteRenderer sprite="probe/grey" color="#020000" order="-1"/>
      <SpriteRenderer sprite="probe/grey" color="#060000" order="10000"/>
    </SpriteRenderer>
    <SpriteRenderer sprite="probe/grey" color="#010000" layer="Background" order="500"/>
  </Node>)",
       Scene::World());
  // The numbers are the expected order. Layer goes before order: 1 is first from Background
  // despite its 500, and 7 comes after the default layer despite its -5. A group sorts as one
  // thing at its own order, so the 99999 and the Overlay inside it count only there, and 3 and 4
  // stay between 2 and 5. A child may go below its parent, as 2 does, and at equal order it
  // follows it, as 6 does. The canvas comes last, even at -99.
  EXPECT_THAT(DrawnNumbers(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
  EXPECT_EQ(list_.Batches().size(), 1u);
}

TEST_F(DrawListTest, LeavesOutWhatCannotBeSeen) {
  Make(R"(<Node>
    <Image color="#010000" size="10" active="false"/>
    <Image color="#02000000" size="10"/>
    <Image color="#030000" size="10" at="600 0"/>
    <Image color="#040000" size="10" fill="0"/>
    <Image size="10"/>
    <CanvasGroup alpha="0"><Image color="#050000" size="10"/></CanvasGroup>
    <RectMask size="100"><Image color="#060000" size="10" at="80 0"/></RectMask>
    <CanvasGroup alpha="0.5"><CanvasGroup alpha="0.5"><Image color="#070000" size="10"/></CanvasGroup></CanvasGroup>
    <Image color="#080000" size="10" at="80 0"/>
  </Node>)");
  // The sixth and the eighth picture lie at the same place, from 75 to 85 across. Only the mask,
  // which ends at 50, takes the sixth away.
  ASSERT_THAT(DrawnNumbers(), ElementsAre(7, 8));
  // The alphas of nested groups multiply: 0.5 * 0.5 * 255 is 63.75, rounded to 64.
  EXPECT_EQ(list_.Vertices().front().style.color[3], 64);
  EXPECT_EQ(list_.Vertices().back().style.color[3], 255);
}

// Only a picture at full strength, without light added or a soft edge, hides what lies below it, and only where its
// sprite is opaque.
TEST_F(DrawListTest, WhatLetsNothingThroughCoversWhatIsBelow) {
  // The opaque part of probe/grey reaches 40 by 20 from the middle at this size. A mask 60 wide
  // cuts that to 30, while one 90 wide ends at 45 and leaves it as it is. Under a mask, a turned
  // picture gives no cover at all.
  const std::pair<const char*, std::optional<Rect>> cases[] = {
      {R"(<Image color="#808080" size="100 50"/>)", Rect{{-50, -25}, {50, 25}}},
      {R"(<Image sprite="probe/grey" size="100 50"/>)", Rect{{-40, -20}, {40, 20}}},
      {R"(<Image sprite="probe/grey" size="100 50" flip="x"/>)", Rect{{-40, -20}, {40, 20}}},
      {R"(<RectMask size="60 200"><Image sprite="probe/grey" size="100 50"/></RectMask>)", Rect{{-30, -20}, {30, 20}}},
      {R"(<RectMask size="60 200"><Image sprite="probe/grey" size="100 50" rotation="10"/></RectMask>)", std::nullopt},
      {R"(<RectMask size="90 200"><Image sprite="probe/grey" size="100 50"/></RectMask>)", Rect{{-40, -20}, {40, 20}}},
      {R"(<Image color="#808080" size="100 50" alpha="0.99"/>)", std::nullopt},
      {R"(<CanvasGroup alpha="0.5"><Image color="#808080" size="100 50"/></CanvasGroup>)", std::nullopt},
      {R"(<Image sprite="probe/quarters" size="100 50"/>)", std::nullopt},
      {R"(<Text text="Quill" fontSize="60"/>)", std::nullopt},
  };
  for (const auto& [xml, cover] : cases) {
    Node& node = Make(xml);
    Build();
    ASSERT_EQ(list_.Covers().size(), cover ? 1u : 0u) << xml;
    if (cover) {
      // The box starts at a corner, so it holds nothing but the corners, and comparing boxes makes
      // the order of the corners, which a flip may change, of no account.
      Rect bounds{list_.Covers()[0].corners[0], list_.Covers()[0].corners[0]};
      for (const Vec2 corner : list_.Covers()[0].corners) bounds = Enclosing(bounds, corner);
      EXPECT_EQ(bounds, *cover) << xml;
    }
    node.SetActive(false);
  }
  Node& turned = Make(R"(<Image color="#808080" size="100 50" rotation="30"/>)");
  Build();
  ASSERT_EQ(list_.Covers().size(), 1u);
  // A box would hide the turn, so here the corners themselves are compared. A flat colour is
  // opaque all over, and its cover is its own quad.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(list_.Covers()[0].corners[i], list_.Vertices()[i].position);
  turned.SetActive(false);
}

// An opaque area that cannot be read is an error; one of numbers that are not is no cover.
TEST_F(DrawListTest, ADamagedOpaqueAreaCoversNothing) {
  // The stream is a temporary, closed at the end of this statement, so the atlas is whole on disk
  // before the first Make looks up a sprite in it.
  std::ofstream(folder_ + "/atlases/damaged.xml") << R"(<Atlas><Page file="probe-0.png">
      <Sprite name="damaged/nan" x="80" y="0" w="40" h="40" width="100" height="50" opaque="nan nan 5 5"/>
      <Sprite name="damaged/infinite" x="80" y="0" w="40" h="40" width="100" height="50" opaque="-inf 0 inf 10"/>
      <Sprite name="damaged/short" x="80" y="0" w="40" h="40" width="100" height="50" opaque="84 4 32"/>
      </Page></Atlas>)";
  for (const char* name : {"damaged/nan", "damaged/infinite", "damaged/short"}) {
    Node& node = Make(fmt::format(R"(<Image sprite="{}" size="100 50"/>)", name));
    Build();
    EXPECT_TRUE(list_.Covers().empty()) << name;
    node.SetActive(false);
  }
  // Only the area with three numbers is reported. The other two can be read, and are dropped
  // without an error.
  ASSERT_EQ(log::Errors().size(), 1u);
  EXPECT_THAT(log::Errors()[0], HasSubstr("damaged/short"));
}

// A large turned picture whose corners are clear leaves them out: its pieces paint it all but the corners, and nothing
// there. Upright or small, or with no clear corners, it stays one quad.
TEST_F(DrawListTest, ALargeTurnedPictureLeavesOutItsClearCorners) {
  // The canvas is 1080 wide, so ten world units across make each of them 108 canvas units. Only
  // the last check, of the picture in the world, depends on it.
  Make(R"(<Camera viewWidth="10"/>)", Scene::World());
  // What is drawn, in how many quads, the area that they paint where it can be told (the picture's less its four
  // corners, each a half of a quarter of its side squared), and where they must lie.
  constexpr float kLeft = 1 - 4 * 0.5f / 16;
  const Rect anywhere{{-1e6f, -1e6f}, {1e6f, 1e6f}};
  const struct {
    const char* xml;
    // A square without its four corners is an octagon, which three quads can fill. The tiled
    // picture shows four tiles of 256, hence 12. Half of a radial fill is four eighths, and an
    // eighth that loses its corner has four corners itself, hence 4.
    std::size_t quads;
    // Zero leaves the area unchecked.
    float painted = 0;
    Rect within;
  } cases[] = {
      {R"(<Image sprite="probe/block" size="400" rotation="30"/>)", 3, 400 * 400 * kLeft, anywhere},
      {R"(<Image sprite="probe/block" size="400 200" rotation="-70" flip="x"/>)", 3, 400 * 200 * kLeft, anywhere},
      {R"(<Node scale="2"><Image sprite="probe/block" size="200" rotation="200"/></Node>)", 3, 400 * 400 * kLeft,
       anywhere},
      // Its tiles are drawn half a texel in from the picture's edge, so the area is not told.
      {R"(<Image sprite="probe/block" size="512" mode="tiled" detailScale="2" rotation="30"/>)", 12, 0, anywhere},
      {R"(<Image sprite="probe/block" size="600" fill="0.5" fillFrom="clockwise" rotation="30"/>)", 4,
       600 * 600 * kLeft / 2, anywhere},
      {R"(<RectMask size="300"><Image sprite="probe/block" size="400" rotation="30"/></RectMask>)",
       3,
       0,
       {{-150, -150}, {150, 150}}},
      // Its top and bottom cross the cut sides.
      {R"(<RectMask size="700 400"><Image sprite="probe/block" size="400" rotation="30"/></RectMask>)",
       4,
       0,
       {{-350, -200}, {350, 200}}},
      {R"(<Image sprite="probe/block" size="400"/>)", 1, 0, anywhere},
      {R"(<Image sprite="probe/block" size="400" rotation="90"/>)", 1, 0, anywhere},
      {R"(<Image sprite="probe/block" size="120" rotation="30"/>)", 1, 0, anywhere},
      {R"(<Image sprite="probe/block_whole" size="400" rotation="30"/>)", 1, 0, anywhere},
  };
  // probe/block's texels, and how far along both sides from each corner it is clear.
  const Rect texels{{120, 0}, {248, 128}};
  // A quarter of the 128 texels of a side. Each corner is then 32 * 32 / 2 = 512 texels, and the
  // four are 2048 of 16384, the eighth that kLeft takes off.
  constexpr float kClear = 32;
  const auto area = [](std::span<const DrawList::Vertex> quad) {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const Vec2 low = quad[0].position;
    // The quad is taken as two triangles from its first corner. The absolute value is of their
    // sum, so a mirrored quad, wound the other way, counts the same, and a triangle given as a
    // quad with a doubled corner adds nothing for its empty half.
    return std::abs(cross(quad[1].position - low, quad[2].position - low) +
                    cross(quad[2].position - low, quad[3].position - low)) /
           2;
  };
  const auto check = [&](const std::string& what, std::size_t quads, float painted, const Rect& within) {
    const auto vertices = Build().Vertices();
    // A failed ASSERT leaves only this lambda, so the cases after it still run.
    ASSERT_EQ(vertices.size(), quads * 4) << what;
    // An uncut quad still has its corners in the clear texels, and would fail the test of
    // distances below.
    if (quads == 1) return;
    float sum = 0;
    for (std::size_t i = 0; i < vertices.size(); i += 4) sum += area(vertices.subspan(i, 4));
    if (painted > 0) {
      EXPECT_NEAR(sum, painted, painted * 1e-4f) << what;
    }
    for (const DrawList::Vertex& corner : vertices) {
      EXPECT_TRUE(within.Contains(corner.position)) << what;
      // Distances from the four edges of the sprite, in texels. The two that meet at a corner add
      // up to kClear along the cut and to less beyond it: texel (152, 0) gives 32 + 0 and is just
      // on it, while (130, 5) gives 10 + 5 and would be in the clear corner.
      const Vec2 low = corner.texel - texels.min, high = texels.max - corner.texel;
      for (const float along : {low.x + low.y, low.x + high.y, high.x + low.y, high.x + high.y})
        EXPECT_GE(along, kClear - 1e-3f) << what;
    }
  };
  for (const auto& [xml, quads, painted, within] : cases) {
    Node& node = Make(xml);
    check(xml, quads, painted, within);
    node.SetActive(false);
  }
  // A radial fill's eighths are triangles, each of its area, too small to cut here: a half in four quads, and all of
  // it.
  Node& small = Make(R"(<Image sprite="probe/block" size="300" fill="0.5" fillFrom="clockwise" rotation="30"/>)");
  const auto halfFill = Build().Vertices();
  ASSERT_EQ(halfFill.size(), 4u * 4);
  float painted = 0;
  for (std::size_t i = 0; i < halfFill.size(); i += 4) painted += area(halfFill.subspan(i, 4));
  // All of the half is 45000; with the corners cut it would be 39375.
  EXPECT_NEAR(painted, 300 * 300 / 2, 1);
  small.SetActive(false);
  // In the world: 4 of its units across at 108 canvas units each.
  Make(R"(<SpriteRenderer sprite="probe/block" drawSize="4 4" rotation="30"/>)", Scene::World());
  check("in the world", 3, 432.f * 432 * kLeft, anywhere);
}

// Clear corners that cannot be, past the middle of a side or not a number, are an error, and the picture is not cut.
TEST_F(DrawListTest, DamagedClearCornersCutNothing) {
  std::ofstream(folder_ + "/atlases/damaged.xml") << R"(<Atlas><Page file="probe-0.png">
      <Sprite name="damaged/nan" x="120" y="0" w="128" h="128" width="128" height="128" clear="nan"/>
      <Sprite name="damaged/below" x="120" y="0" w="128" h="128" width="128" height="128" clear="-4"/>
      <Sprite name="damaged/past" x="120" y="0" w="128" h="128" width="128" height="128" clear="65"/>
      <Sprite name="damaged/word" x="120" y="0" w="128" h="128" width="128" height="128" clear="far"/>
      </Page></Atlas>)";
  for (const char* name : {"damaged/nan", "damaged/below", "damaged/past", "damaged/word"}) {
    Node& node = Make(fmt::format(R"(<Image sprite="{}" size="400" rotation="30"/>)", name));
    // The picture is still drawn, whole, as one quad.
    EXPECT_EQ(Build().Vertices().size(), 4u) << name;
    node.SetActive(false);
  }
  // Unlike an opaque area, a clear corner that is not a number is reported too, so there is one
  // error for each sprite, in the order of the file.
  ASSERT_EQ(log::Errors().size(), 4u);
  EXPECT_THAT(log::Errors()[2], HasSubstr("damaged/past"));
}

TEST_F(DrawListTest, APageOverTheWholeScreenLeavesOutAllBelowIt) {
  Make(R"(<Image color="#010000" size="10"/>)");
  Make(R"(<Image sprite="probe/quarters" size="10" at="100 0"/>)");
  Node& page = Make(R"(<Image color="#030000" anchor="stretch"/>)");
  Make(R"(<Image color="#040000" size="10"/>)");
  EXPECT_THAT(DrawnNumbers(), ElementsAre(3, 4));
  ASSERT_EQ(list_.Covers().size(), 2u);
  // Quads are numbered after those below the page are left out, so the page is quad 0, not 2. The
  // second cover is the small flat picture above it.
  EXPECT_EQ(list_.Covers()[0].quad, 0);
  EXPECT_EQ(list_.Batches().front().firstQuad, 0);

  page.Get<Image>()->SetColor(Color::Rgb(0x030000, 0.9f));
  // At 0.9 the page is no cover, so both pictures below come back; the 255 is the untinted one.
  EXPECT_THAT(DrawnNumbers(), ElementsAre(1, 255, 3, 4)) << "what shows through is kept";
}

TEST_F(DrawListTest, PicturesCoverTheRightRectangle) {
  // probe/grey is 100 by 50 by itself, so a width of 200 alone gives a height of 100, and fitting
  // it in 400 gives 400 by 200. A fill of 0.1 keeps 40 of 400 from the left, and a clockwise
  // quarter starts at the top and ends at the right. The nested masks leave where they meet: -50
  // to 50 and -20 to 80 across give -20 to 50, and the lower one gives the height.
  const std::pair<const char*, Rect> cases[] = {
      {R"(<Image sprite="probe/grey"/>)", {{-50, -25}, {50, 25}}},
      {R"(<Image sprite="probe/grey" width="200"/>)", {{-100, -50}, {100, 50}}},
      {R"(<Image sprite="probe/grey" size="400" mode="fit"/>)", {{-200, -100}, {200, 100}}},
      {R"(<Image sprite="probe/grey" size="400" mode="cover"/>)", {{-200, -200}, {200, 200}}},
      {R"(<Image sprite="probe/grey" size="250 70" mode="tiled"/>)", {{-125, -35}, {125, 35}}},
      {R"(<Image sprite="probe/frame" size="20"/>)", {{-10, -10}, {10, 10}}},
      {R"(<Image sprite="probe/frame" size="400 100" fill="0.1"/>)", {{-200, -50}, {-160, 50}}},
      {R"(<Image sprite="probe/grey" size="100" fill="0.25" fillFrom="top"/>)", {{-50, 25}, {50, 50}}},
      {R"(<Image sprite="probe/grey" size="100" fill="0.25" fillFrom="clockwise"/>)", {{0, 0}, {50, 50}}},
      {R"(<RectMask size="100 60"><RectMask size="100" at="30 0"><Image color="#ffffff" size="300" rotation="30"/>
          </RectMask></RectMask>)",
       {{-20, -30}, {50, 30}}},
  };
  for (const auto& [xml, expected] : cases) {
    Node& node = Make(xml);
    const Rect bounds = DrawnBounds();
    EXPECT_LT(Distance(bounds.min, expected.min) + Distance(bounds.max, expected.max), 0.01f) << xml;
    node.SetActive(false);
  }
}

TEST_F(DrawListTest, TheCameraMapsPointsAsItDraws) {
  const Camera& camera = *Make(R"(<Camera viewWidth="5" at="0 1"/>)", Scene::World()).Get<Camera>();
  Make(R"(<SpriteRenderer sprite="probe/grey" at="1 2"/>)", Scene::World());
  // Five units across 1080 make 216 to a unit. The sprite's point is (1, 1) from the camera, and
  // the picture, one unit by a half, goes right and up from it.
  EXPECT_EQ(DrawnBounds(), (Rect{{216, 216}, {432, 324}}));
  EXPECT_EQ(camera.WorldToCanvas({1, 2}), (Vec2{216, 216}));
  EXPECT_LT(Distance(camera.CanvasToWorld({216, 216}), {1, 2}), 1e-4f);
  // The node's scale widens the view, and what is drawn and what is touched follow it alike.
  camera.GetNode().SetScale(2);
  // Ten units now fit across, at 108 each, so the same point moves to (108, 108) and the picture
  // is half as large.
  EXPECT_EQ(DrawnBounds(), (Rect{{108, 108}, {216, 162}}));
  EXPECT_EQ(Camera::MainWorldToCanvas().Point({1, 2}), (Vec2{108, 108}));
}

TEST_F(DrawListTest, EqualsTheLastFrameUntilSomethingVisibleChanges) {
  Node& root = Make(R"(<RectMask size="500" softness="20"><Image name="Shown" sprite="probe/grey"/>
                       <Image name="Away" sprite="probe/grey" at="900 0"/></RectMask>)");
  // A copy, since the next Build writes over list_.
  DrawList previous = Build();
  root.Find("Away")->Get<Image>()->SetAlpha(0.5f);
  // The changed picture lies at 900, far outside the mask's 250, and so never enters the list.
  EXPECT_TRUE(Build() == previous);
  root.Find("Shown")->Get<Image>()->SetGrey(1);
  EXPECT_FALSE(Build() == previous);
  previous = list_;
  // The mask now ends at 60 and the picture at 50, so no corner is cut or moved: the comparison
  // has to take in the masking as well.
  root.SetWidth(120);
  EXPECT_FALSE(Build() == previous) << "only the soft edge has moved";
}

TEST_F(DrawListTest, UnknownNamesAreErrors) {
  for (const char* xml :
       {R"(<Image sprite="probe/absent"/>)", R"(<Image sprite="absent/grey"/>)", R"(<Text style="absent"/>)",
        R"(<SpriteRenderer layer="absent"/>)", R"(<ParticleSystem sprite="probe/grey probe/absent"/>)"}) {
    // Each case must leave exactly one error, so those of the case before are cleared.
    log::Clear();
    EXPECT_EQ(TryMake(xml), nullptr) << xml;
    EXPECT_THAT(log::Errors(), ElementsAre(testing::AllOf(HasSubstr(".xml:1"), HasSubstr("absent"))));
  }
  log::Clear();
  EXPECT_FALSE(Sprite(""));
  EXPECT_FALSE(Sprite("probe/absent"));
  EXPECT_EQ(log::Errors().size(), 1u);
}

// Each draw call samples one page: a batch of several is cut where the page changes and where a quad misses the area.
TEST_F(DrawListTest, ABatchIsDrawnInRunsOfOnePageThatReachTheArea) {
  // The quads lie on page 0, page 1, no page, page 0 and page 1, in that order, as the first case
  // shows. A run is its page's slot, its first quad and its count.
  MakeQuadsTakingTurnsBetweenTwoPages();
  const DrawList& list = Build();
  const DrawList::Batch* const only = OnlyBatch(list, 2, 5);
  ASSERT_TRUE(only);
  const DrawList::Batch& batch = *only;
  const int q = batch.firstQuad;
  const std::uint8_t none = DrawList::kNoSampler;
  // A quad of no page can go with either neighbour: it joins the run before it when there is one,
  // opens the next when that one misses the area, and has no sampler when it is alone.
  const struct {
    const char* what;
    Rect area;
    std::vector<DrawList::Run> runs;
  } cases[] = {
      {"all", {{-540, -960}, {540, 960}}, {{0, q, 1}, {1, q + 1, 2}, {0, q + 3, 1}, {1, q + 4, 1}}},
      {"the right half: the quad of no page opens the run of the next",
       {{0, -960}, {540, 960}},
       {{0, q + 2, 2}, {1, q + 4, 1}}},
      {"the left half, above: the last three miss it", {{-540, -100}, {0, 960}}, {{0, q, 1}, {1, q + 1, 1}}},
      {"the second alone", {{-240, -50}, {-60, 50}}, {{1, q + 1, 1}}},
      {"the quad of no page alone", {{0, -50}, {200, 50}}, {{none, q + 2, 1}}},
      {"none", {{-540, 800}, {-500, 900}}, {}},
  };
  for (const auto& [what, area, runs] : cases) {
    std::vector<DrawList::Run> found;
    list.FindRuns(batch, q, q + batch.quadCount, area, found);
    EXPECT_EQ(found, runs) << what;
  }
  // The same four runs as over the whole canvas; the areas asked for above do not change the
  // count.
  EXPECT_EQ(list.DrawCalls(), 4);
}

TEST_F(DrawListTest, ABatchOfOnePageIsDrawnInOneRunFromTheFirstQuadAskedForIfAnyReachesTheArea) {
  Make(R"(<Node>
    <Image sprite="probe/quarters" at="-400 0"/>
    <Image sprite="probe/quarters" at="0 0"/>
    <Image sprite="probe/quarters" at="400 0"/>
  </Node>)");
  const DrawList& list = Build();
  const DrawList::Batch* const only = OnlyBatch(list, 1, 3);
  ASSERT_TRUE(only);
  const DrawList::Batch& batch = *only;
  const int q = batch.firstQuad;
  const Rect right{{300, -100}, {540, 100}};
  std::vector<DrawList::Run> found;
  list.FindRuns(batch, q, q + 3, right, found);
  // Only the third picture reaches the area, yet the run starts at the first: with one page there
  // is no change to cut at, and the three go in a single draw call.
  EXPECT_THAT(found, ElementsAre(DrawList::Run{0, q, 3}));
  // Emptied so that the check below sees only what the second call finds.
  found.clear();
  // The quad that reaches it lies past the end asked for.
  list.FindRuns(batch, q, q + 2, right, found);
  EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace qf
