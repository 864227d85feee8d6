#include "engine/draw/changed_areas.h"

#include <cmath>
#include <numbers>

#include "drawing_fixture.h"
#include "engine/draw/image.h"
#include "engine/draw/mask.h"

namespace qf {
namespace {

class ChangedAreasTest : public DrawingTest {
 protected:
  // The areas between the last list and one built now, or none when all must be painted.
  std::optional<std::vector<Rect>> Changes() {
    DrawList now;
    now.Build(Scene::Current());
    std::vector<Rect> areas;
    const bool isPartial = FindChangedAreas(now, before_, areas);
    before_ = std::move(now);
    return isPartial ? std::optional(areas) : std::nullopt;
  }

  DrawList before_;
};

bool Holds(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

TEST_F(ChangedAreasTest, FindsWhereTheFramesDiffer) {
  Node& left = Make(R"(<Image sprite="probe/quarters" at="-400 600"/>)");
  Node& right = Make(R"(<Image sprite="probe/grey" at="300 -700"/>)");
  ASSERT_FALSE(Changes()) << "the first frame is painted whole";
  EXPECT_EQ(Changes(), std::vector<Rect>{}) << "nothing changed";

  left.SetPosition({-300, 600});
  auto areas = Changes();
  ASSERT_TRUE(areas);
  ASSERT_EQ(areas->size(), 1u);
  EXPECT_TRUE(Holds((*areas)[0], {{-500, 500}, {-200, 700}})) << "the old place and the new";
  EXPECT_FALSE((*areas)[0].Overlaps({{250, -700}, {400, -650}}));

  left.SetLocalRotation(10);
  right.Get<Image>()->SetColor(Color::Rgb(0x00ff00));
  areas = Changes();
  ASSERT_TRUE(areas);
  EXPECT_EQ(areas->size(), 2u) << "two changes far apart";

  right.SetActive(false);
  areas = Changes();
  ASSERT_TRUE(areas) << "fewer quads";
  ASSERT_EQ(areas->size(), 1u);
  EXPECT_TRUE(Holds((*areas)[0], {{250, -725}, {350, -675}})) << "where the quad was";
  EXPECT_FALSE((*areas)[0].Overlaps({{-450, 550}, {-350, 650}}));
  left.SetScale(8);
  EXPECT_TRUE(Changes()) << "more than half of the screen";
  left.SetScale(20);
  EXPECT_FALSE(Changes()) << "most of the screen";
}

// A large picture that turns changes the box of what it paints: with clear corners left out, less than its own box.
TEST_F(ChangedAreasTest, ATurningPictureWithClearCornersChangesLessThanItsBox) {
  Node& picture = Make(R"(<Image sprite="probe/block" size="600" rotation="40"/>)");
  ASSERT_FALSE(Changes());
  picture.SetLocalRotation(45);
  const auto areas = Changes();
  ASSERT_TRUE(areas);
  float changed = 0;
  for (const Rect& area : *areas) changed += area.Size().x * area.Size().y;
  // Across the middles of its cut sides: 600 less a quarter of it twice, on the diagonal.
  const float octagonBox = std::pow(600 * 0.75f * std::numbers::sqrt2_v<float>, 2.f);
  const float squareBox = std::pow(600 * std::numbers::sqrt2_v<float>, 2.f);
  EXPECT_GE(changed, octagonBox * 0.99f);
  EXPECT_LT(changed, octagonBox * 1.1f) << "its turned square's box is " << squareBox;
}

// A large picture that starts or stops flashing takes a batch of its own or gives it up, which moves the batches
// above it; what they paint is the same, so only where the picture and its batch are changes.
TEST_F(ChangedAreasTest, APictureThatStartsToFlashChangesOnlyWhereItAndItsBatchAre) {
  Make(R"(<Image sprite="probe/grey" anchor="stretch"/>)");
  Node& flashing = Make(R"(<Image sprite="probe/quarters" at="0 -400" size="900 600"/>)");
  Make(R"(<Image sprite="probe/frame" at="0 700" size="1080 420"/>)");
  ASSERT_FALSE(Changes());
  const Rect top{{-540, 500}, {540, 900}};
  for (const float flash : {0.5f, 0.f}) {
    const std::size_t batchesBefore = before_.Batches().size();
    flashing.Get<Image>()->SetFlash(flash);
    const auto areas = Changes();
    ASSERT_NE(before_.Batches().size(), batchesBefore) << "the batches were split or joined";
    ASSERT_TRUE(areas) << flash;
    ASSERT_FALSE(areas->empty());
    for (const Rect& area : *areas) {
      EXPECT_TRUE(Holds({{-460, -710}, {460, -90}}, area)) << flash;
      EXPECT_FALSE(area.Overlaps(top)) << flash;
    }
  }
}

// A picture that samples another page at the same texels changes, and so does one under a mask whose soft edge grows,
// with its corners the same; one whose batch now gives its page another slot does not.
TEST_F(ChangedAreasTest, AQuadChangesWithItsPageOrMaskingAndNotWithItsSlot) {
  Node& picture = Make(R"(<Image sprite="probe/quarters" at="-300 600"/>)");
  Make(R"(<Image sprite="probe/grey" at="300 -700"/>)");
  Node& mask =
      Make(R"(<RectMask size="500" softness="20" at="0 -200"><Image sprite="probe/grey" size="300"/></RectMask>)");
  ASSERT_FALSE(Changes());
  picture.Get<Image>()->SetSprite("probe/other");
  auto areas = Changes();
  ASSERT_TRUE(areas);
  ASSERT_EQ(areas->size(), 1u);
  EXPECT_TRUE(Holds((*areas)[0], {{-390, 510}, {-210, 690}}));
  EXPECT_FALSE((*areas)[0].Overlaps({{300, -700}, {400, -650}}));

  mask.Get<RectMask>()->SetSoftness({60, 60});
  areas = Changes();
  ASSERT_TRUE(areas);
  ASSERT_EQ(areas->size(), 1u);
  EXPECT_TRUE((*areas)[0].Overlaps({{-10, -210}, {10, -190}}));
  EXPECT_FALSE((*areas)[0].Overlaps({{-390, 510}, {-210, 690}}));
}

// Sparkles that come and go in the middle of a page, while a picture below them and one above change: the quads above
// them are paired with those as far from the top, so only where each of them is changes.
TEST_F(ChangedAreasTest, QuadsThatComeOrGoChangeOnlyWhereTheyAre) {
  Make(R"(<Image sprite="probe/grey" anchor="stretch"/>)");
  Node& low = Make(R"(<Image sprite="probe/quarters" at="-300 600"/>)");
  Node& sparkles = Make(R"(<Node>
    <Image sprite="probe/quarters" at="0 0" size="40"/><Image sprite="probe/quarters" at="100 0" size="40"/>
  </Node>)");
  Node& high = Make(R"(<Image sprite="probe/quarters" at="300 -300"/>)");
  Make(R"(<Image sprite="probe/frame" at="0 -800" size="1080 300"/>)");
  const Rect lowPlace{{-390, 510}, {-210, 690}}, highPlace{{210, -390}, {390, -210}};
  const Rect sparklePlace{{-20, -20}, {120, 20}}, top{{-540, -950}, {540, -650}};
  ASSERT_FALSE(Changes());

  const auto expect = [&](const Rect& changed, const Rect& still, const char* what) {
    const auto areas = Changes();
    ASSERT_TRUE(areas) << what;
    const auto holds = [](const Rect& place) { return [place](const Rect& area) { return area.Overlaps(place); }; };
    EXPECT_TRUE(std::ranges::any_of(*areas, holds(sparklePlace))) << what;
    EXPECT_TRUE(std::ranges::any_of(*areas, holds(changed))) << what;
    EXPECT_FALSE(std::ranges::any_of(*areas, holds(still))) << what;
    EXPECT_FALSE(std::ranges::any_of(*areas, holds(top))) << what;
  };
  sparkles.SetActive(false);
  low.Get<Image>()->SetColor(Color::Rgb(0x00ff00));
  expect(lowPlace, highPlace, "gone, with a change below");
  sparkles.SetActive(true);
  high.Get<Image>()->SetColor(Color::Rgb(0x00ff00));
  expect(highPlace, lowPlace, "back, with a change above");
}

// A change under an opaque picture that stays does not show; under one that lets light through, or moves, it does.
TEST_F(ChangedAreasTest, WhatAnOpaquePictureAboveHidesDoesNotChange) {
  Node& moving = Make(R"(<Image sprite="probe/quarters" at="-100 0" size="100"/>)");
  Node& cover = Make(R"(<Image at="0 0" size="600" color="#ff0000"/>)");
  ASSERT_FALSE(Changes());
  moving.SetPosition({100, 50});
  EXPECT_EQ(Changes(), std::vector<Rect>{}) << "hidden";

  moving.SetPosition({280, 50});
  auto areas = Changes();
  ASSERT_TRUE(areas);
  ASSERT_FALSE(areas->empty());
  for (const Rect& area : *areas) EXPECT_GE(area.min.x, 290) << "only where it shows beside the cover";

  cover.Get<Image>()->SetAlpha(0.9f);
  ASSERT_TRUE(Changes());
  moving.SetPosition({0, 0});
  areas = Changes();
  ASSERT_TRUE(areas);
  EXPECT_TRUE(std::ranges::any_of(*areas, [](const Rect& area) {
    return Holds(area, {{-40, -40}, {40, 40}});
  })) << "under a cover that lets light through";

  cover.Get<Image>()->SetAlpha(1);
  ASSERT_TRUE(Changes());
  moving.SetPosition({-100, 0});
  cover.SetPosition({400, 0});
  areas = Changes();
  ASSERT_TRUE(areas);
  EXPECT_TRUE(std::ranges::any_of(*areas, [](const Rect& area) {
    return Holds(area, {{-140, -40}, {-60, 40}});
  })) << "under a cover that moves away";
}

// Only what a cover really hides: a turned one is left alone, a mirrored one hides, and one cut by a mask hides only
// inside it.
TEST_F(ChangedAreasTest, ACoverHidesOnlyWhereItIsOpaqueOnTheScreen) {
  const struct {
    const char* what;
    const char* cover;
    Vec2 from, to;
    bool hidden;
  } cases[] = {
      {"upright", R"(<Image at="0 0" size="600" color="#ff0000"/>)", {200, 200}, {220, 220}, true},
      {"in a corner of a turned one's box",
       R"(<Image at="0 0" size="600" rotation="30" color="#ff0000"/>)",
       {-95, 385},
       {-90, 385},
       false},
      {"mirrored", R"(<Image at="0 0" size="600" flip="x" color="#ff0000"/>)", {200, 200}, {220, 220}, true},
      {"inside a mask",
       R"(<RectMask size="300"><Image size="600" color="#ff0000"/></RectMask>)",
       {0, 0},
       {20, 20},
       true},
      {"outside a mask",
       R"(<RectMask size="300"><Image size="600" color="#ff0000"/></RectMask>)",
       {220, 220},
       {240, 240},
       false},
  };
  for (const auto& [what, cover, from, to, hidden] : cases) {
    Scene::Canvas().DestroyChildren();
    Node& moving = Make(R"(<Image sprite="probe/quarters" size="10"/>)");
    moving.SetPosition(from);
    Make(cover);
    Changes();
    Changes();
    moving.SetPosition(to);
    const auto areas = Changes();
    ASSERT_TRUE(areas) << what;
    EXPECT_EQ(areas->empty(), hidden) << what;
  }
}

float TotalArea(const std::vector<Rect>& areas) {
  float total = 0;
  for (const Rect& area : areas) total += area.Size().x * area.Size().y;
  return total;
}

// A long thing and a tall one that cross, changing together, as a turning sail over a pulsing button might: one box
// around both would paint a large square that neither covers.
TEST_F(ChangedAreasTest, KeepsOverlappingChangesApartWhereOneBoxWouldPaintMuchMore) {
  Node& wide = Make(R"(<Image at="0 0" size="800 100" color="#ff0000"/>)");
  Node& tall = Make(R"(<Image at="350 350" size="100 800" color="#00ff00"/>)");
  Node& inner = Make(R"(<Image at="0 0" size="60 60" color="#0000ff"/>)");
  ASSERT_FALSE(Changes());
  for (Node* node : {&wide, &tall, &inner}) node->Get<Image>()->SetColor(Color::Rgb(0x808080));
  const auto areas = Changes();
  ASSERT_TRUE(areas);
  const float apart = 804 * 104 + 104 * 804 - 104 * 104;
  EXPECT_LE(TotalArea(*areas), apart * 1.01f) << "each pixel once, and none between them";
  for (const Rect& a : *areas) {
    for (const Rect& b : *areas) EXPECT_TRUE(&a == &b || !a.Overlaps(b));
  }
  EXPECT_TRUE(std::ranges::any_of(*areas, [](const Rect& area) {
    return Holds(area, {{-30, -30}, {30, 30}});
  })) << "a change inside another's area is in it";
}

}  // namespace
}  // namespace qf
