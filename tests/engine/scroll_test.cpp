/*
 * Drives scroll views and a recycling list with simulated presses, slides and wheel turns, lets
 * the engine run for set times and checks where the content ends up. The offset is 0 at the top
 * and grows as the content moves up, while the vertical position runs the other way, from 1 at the
 * top to 0 at the bottom. The list tests take their cells from a source with alternating sizes, so
 * expected positions can be worked out by hand.
 */
#include "engine/canvas/recycling_list.h"
#include "engine/core/log.h"
#include "pointer_fixture.h"

namespace qf::test {
namespace {

class ScrollTest : public PointerTest {
 protected:
  // The viewport is 1000 high, so the default content can scroll by 5000 - 1000 = 4000.
  ScrollView& View(const std::string& attributes = {}, int contentHeight = 5000) {
    return *Build(fmt::format("<ScrollView size='1000' {}><Node name='Content' height='{}'/></ScrollView>", attributes,
                              contentHeight))
                ->Get<ScrollView>();
  }
  static float Offset(const ScrollView& view) { return view.Content().AnchoredPosition().y; }
};

TEST_F(ScrollTest, AFlingCoastsToRestButAHeldFingerDoesNot) {
  ScrollView& view = View();
  Down({});
  Slide({0, 200});
  // Half a second without movement uses up the slide's speed, so the release starts no fling.
  engine.RunFor(0.5);
  Up();
  engine.RunFor(1);
  EXPECT_NEAR(Offset(view), 200, 0.1f);

  Down({});
  Slide({0, 200});
  Up();
  engine.RunFor(4);
  // The finger lifts at 200 + 200 = 400, and the fling adds about 600.
  EXPECT_NEAR(Offset(view), 1000, 50);
  int changes = 0;
  view.ValueChanged.Connect(&view, [&changes](Vec2) { ++changes; });
  engine.RunFor(1);
  EXPECT_EQ(changes, 0);
}

TEST_F(ScrollTest, OvershootResistsRetracesAndSpringsBack) {
  // Content of 300 is shorter than the viewport and has nothing to scroll, yet it must stretch and
  // spring back too.
  for (const int contentHeight : {5000, 300}) {
    ScrollView& view = View({}, contentHeight);
    Down({0, 400});
    Slide({0, -400});
    const float overshoot = Offset(view);
    EXPECT_TRUE(overshoot < -100 && overshoot > -220) << overshoot;
    Slide({0, -300});
    Slide({0, 300});
    // Overshoot follows the finger's total travel: 300 further and 300 back must give the same
    // offset, with no drift.
    EXPECT_NEAR(Offset(view), overshoot, 0.1f);
    Up();
    engine.RunFor(3);
    EXPECT_EQ(view.Velocity(), Vec2{});
    view.SetVerticalPosition(1.2f);
    engine.RunFor(1);
    EXPECT_EQ(Offset(view), 0);
    EXPECT_EQ(view.VerticalPosition(), 1);
  }
}

TEST_F(ScrollTest, AClampedViewAndTheWheelStopAtTheEnds) {
  ScrollView& view = View("elastic='false'", 1200);
  Down({});
  Slide({0, 150}, 3);
  Up();
  engine.RunFor(0.2);
  // The range is 1200 - 1000 = 200. The drag covers 150 and the fling the rest, ending at the edge
  // with no speed left.
  EXPECT_EQ(view.VerticalPosition(), 0);
  EXPECT_EQ(view.Velocity(), Vec2{});
  Input::Current().Wheel({}, {0, 5});
  engine.RunFrame();
  EXPECT_EQ(view.VerticalPosition(), 1);
}

TEST_F(ScrollTest, ADragGoesToTheViewOfItsDirection) {
  Node* pager = Build(R"(
    <ScrollView size="1000" direction="horizontal" inertia="false">
      <Node name="Content" width="3000">
        <ScrollView name="List" anchor="left-stretch" pivot="left" width="1000" inertia="false">
          <Node name="Content" height="3000"/>
        </ScrollView>
      </Node>
    </ScrollView>)");
  for (const Vec2 way : {Vec2{-60, 200}, Vec2{-200, 60}}) {
    Down({});
    Slide(way);
    Up();
  }
  // Both ranges are 3000 - 1000 = 2000, so a drag of 200 moves the pager to 0.1 and the list to 1
  // - 0.1 = 0.9. If the 60 across also counted, they would read 0.13 and 0.87.
  EXPECT_NEAR(pager->Get<ScrollView>()->HorizontalPosition(), 0.1f, 0.001f);
  EXPECT_NEAR(pager->Find("List")->Get<ScrollView>()->VerticalPosition(), 0.9f, 0.001f);
}

/// Cells of 100 and 200 in turn, named after their index.
class Numbers : public Component, public ListSource {
 public:
  int GetNumberOfCells(RecyclingList&) override { return count; }
  float GetCellViewSize(RecyclingList&, int dataIndex) override { return dataIndex % 2 == 0 ? 100 : 200; }
  Node& GetCellView(RecyclingList& list, int dataIndex) override {
    Node& cell = list.TakeCell();
    // Set on every request, because a recycled cell may still carry the name of another index.
    cell.SetName(std::to_string(dataIndex));
    return cell;
  }

  int count = 1000;
};

class RecyclingListTest : public PointerTest {
 protected:
  RecyclingListTest() {
    list.SetSource(&numbers);
    list.Reload();
  }

  std::string InSight() const {
    std::string names;
    for (const auto& cell : list.Content().Children()) names += cell->IsActive() ? cell->Name() + " " : "";
    return names;
  }

  RecyclingList& list =
      *Build(R"(<RecyclingList size="600" spacing="10" padding="20"><Node name="Cell"/></RecyclingList>)")
           ->Get<RecyclingList>();
  Numbers& numbers = Scene::Canvas().CreateChild("Source").Add<Numbers>();
};

TEST_F(RecyclingListTest, KeepsOnlyTheCellsInSight) {
  EXPECT_EQ(InSight(), "0 1 2 3 ");
  // The top edge is 300. Cell 0 spans 280 to 180 after the padding, and cell 1 starts 10 lower, at
  // 170. Cell 3, from -150 to -350, is still partly in sight; cell 4 would start at -360, below
  // the edge at -300.
  EXPECT_EQ(list.CellAt(1)->WorldRect(), (Rect{{-280, -30}, {280, 170}}));
  list.JumpTo(999, {.duration = 2});
  engine.RunFor(2);
  EXPECT_EQ(InSight(), "996 997 998 999 ");
  EXPECT_EQ(list.CellAt(999)->WorldRect().min.y, -280);
  EXPECT_LE(list.Content().ChildCount(), 6);
}

TEST_F(RecyclingListTest, JumpsByOffsetsUntilAFingerTakesOver) {
  list.JumpTo(50, {.cellOffset = -2});
  // The offset counts in the target's own size plus spacing: 2 * (100 + 10) = 220 below the top
  // edge.
  EXPECT_EQ(list.CellAt(50)->WorldRect().max.y, 300 - 220);
  const Tween jump = list.JumpTo(0, {.duration = 1});
  Down({});
  EXPECT_FALSE(jump.IsActive());
}

TEST_F(RecyclingListTest, SurvivesDataThatShrinksAndASourceThatGoes) {
  list.Reload(1);
  numbers.count = 2;
  list.ReloadInPlace();
  // Two cells need 20 + 100 + 10 + 200 + 20 = 350, less than the viewport's 600, so both are in
  // sight.
  EXPECT_EQ(InSight(), "0 1 ");

  numbers.GetNode().Destroy();
  // The frame completes the destruction. The numbers reference must not be used after it, and the
  // list has to act as if empty.
  engine.RunFrame();
  list.Reload();
  list.JumpTo(5);
  EXPECT_EQ(InSight(), "");
  EXPECT_EQ(log::FaultCount(), 0);
}

}  // namespace
}  // namespace qf::test
