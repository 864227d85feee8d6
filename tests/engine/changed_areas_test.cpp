#include "engine/draw/changed_areas.h"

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
  EXPECT_FALSE(Changes()) << "fewer quads";
  left.SetScale(10);
  EXPECT_FALSE(Changes()) << "most of the screen";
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
