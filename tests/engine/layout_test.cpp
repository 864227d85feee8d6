/*
 * Builds small trees from markup and checks the rectangles and sizes that layout groups and the
 * safe area give them. Apart from one direct Layout::RebuildNow, the groups get their turn in
 * engine.RunFrame(), so a group's result is read after a frame. The origin is the middle of the
 * canvas: a centred group of size 600 runs from -300 to 300.
 */
#include "engine/canvas/layout.h"

#include "engine/draw/canvas_group.h"
#include "engine/text/text.h"
#include "support/engine_test.h"

namespace qf::test {
namespace {

using LayoutTest = EngineTest;

// Three children count, as the inactive one and the one with ignoreLayout take no room. With a
// spacing of 10 the row is 3 * 100 + 2 * 10 = 320 wide, from -160 to 160, which leaves 60 to 160
// for Last. Its unusual pivot and anchor must not shift it.
TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
  struct Case {
    std::string group;
    std::string attributes;
    Rect last;
  };
  const Case cases[] = {
      {"Row", "spacing='10'", {{60, -25}, {160, 25}}},
      {"Row", "align='top-left' padding='20'", {{-80, 230}, {20, 280}}},
      {"Row", "expand='true' stretch='true'", {{100, -300}, {300, 300}}},
      {"Column", "align='bottom-right' reverse='true'", {{200, -200}, {300, -150}}},
      {"Grid", "cellSize='250 100' spacing='20'", {{-125, -110}, {125, -10}}},
      {"Grid", "cellSize='100' columns='1' align='top-left'", {{-300, 0}, {-200, 100}}},
  };
  for (const Case& c : cases) {
    const Node* group = Build("<" + c.group + " size='600' " + c.attributes + R"(>
        <Node size="100 50"/><Node size="100 50" active="false"/><LayoutItem size="999" ignoreLayout="true"/>
        <Node size="100 50"/><Node name="Last" size="100 50" pivot="0 1" anchor="right"/></)" +
                              c.group + ">");
    engine.RunFrame();
    EXPECT_EQ(group->Find("Last")->WorldRect(), c.last) << c.group << " " << c.attributes;
  }
}

TEST_F(LayoutTest, ALongerTextPushesThroughNestedGroupsInOneFrame) {
  Node* column = Build(R"(
    <Column width="400" fit="height" stretch="true">
      <Text component="SizeFitter" fit="height" text="Short"/>
      <Row fit="height" padding="5"><Node size="40"/><LayoutItem name="Rest" flex="1"/></Row>
    </Column>)");
  Text& text = *column->GetInChildren<Text>();
  engine.RunFrame();
  const float oneLine = text.GetNode().Size().y;
  // The stretched row is 400 wide; less 5 of padding on both sides and the node of 40, 350 remain.
  EXPECT_EQ(column->Find("Rest")->Size().x, 350);

  text.SetText("A text that is far too long for a single line of this column");
  engine.RunFrame();
  EXPECT_GT(text.GetNode().Size().y, 2 * oneLine);
  EXPECT_EQ(text.Layout().FontSize(), text.FontSize());
  // The 50 is the row: its node of 40 and 5 of padding above and below.
  EXPECT_FLOAT_EQ(column->Size().y, text.GetNode().Size().y + 50);
}

TEST_F(LayoutTest, RunsOnlyWhenDueAndCatchesUpAfterBeingOffOrHidden) {
  Node& row = *Build(R"(<Row fit="width"><Node name="Item" size="100"/></Row>)");
  Node& item = *row.Find("Item");
  Layout::RebuildNow(row);
  EXPECT_EQ(row.Size().x, 100);

  // Moving a child by hand does not make the layout due, so the next frame leaves it there.
  item.SetAnchoredPosition({7, 7});
  engine.RunFrame();
  EXPECT_EQ(item.AnchoredPosition(), (Vec2{7, 7}));

  // A hidden UI element is one under a group that draws nothing.
  CanvasGroup& group = Build("<Node/>")->Add<CanvasGroup>();
  row.SetParent(group.GetNode());
  const std::function<void(bool)> switches[] = {[&](bool on) { row.SetActive(on); },
                                                [&](bool on) { row.Get<Row>()->SetEnabled(on); },
                                                [&](bool on) {
                                                  group.SetAlpha(on ? 1 : 0);
                                                  group.SetBlocksTouches(on);
                                                }};
  // The width changes while the row is off, and must take effect once it is back: 100, 150, 200,
  // then 250.
  for (const auto& turn : switches) {
    const float before = row.Size().x;
    item.SetWidth(before + 50);
    turn(false);
    engine.RunFrame();
    EXPECT_EQ(row.Size().x, before);
    turn(true);
    engine.RunFrame();
    EXPECT_EQ(row.Size().x, before + 50);
  }

  item.Destroy();
  engine.RunFrame();
  EXPECT_EQ(row.Size().x, 0);
}

TEST_F(LayoutTest, SafeAreaFollowsTheScreen) {
  const Node* area = Build(R"(<SafeArea bottom="false"/>)");
  // 540 pixels span 1080 units, so the top inset of 40 takes 80 from 1200; the bottom one is
  // ignored.
  Scene::Current().SetScreen({540, 1200}, {0, 40, 0, 20});
  EXPECT_EQ(area->WorldRect(), (Rect{{-540, -1200}, {540, 1120}}));
}

}  // namespace
}  // namespace qf::test
