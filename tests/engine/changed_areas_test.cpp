#include "engine/draw/changed_areas.h"

#include "drawing_fixture.h"
#include "engine/draw/image.h"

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
