#include "engine/canvas/button.h"
#include "engine/canvas/text_field.h"
#include "engine/core/log.h"
#include "engine/draw/canvas_group.h"
#include "pointer_fixture.h"

namespace qf::test {
namespace {

class Recorder : public Component, public PressHandler, public HoverHandler {
 public:
  void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
  void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent& event) override { heard += event.cancelled ? "cancel " : "up "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }

  std::string Take() { return std::exchange(heard, {}); }

  std::string heard;
};

/// Makes its node a control that its pictures belong to.
class Dragged : public Component, public DragHandler {};

using InputTest = PointerTest;

TEST_F(InputTest, APressStaysWithItsNodeAndClicksOnlyWhenReleasedOverIt) {
  Recorder& button = Build(R"(<Node size="200"><Image size="50" at="120 0" touch="true"/></Node>)")->Add<Recorder>();
  Tap({130, 0});
  EXPECT_EQ(button.Take(), "enter down up click exit ");

  Down({});
  Slide({0, 300});
  Up();
  EXPECT_EQ(button.Take(), "enter down exit up ");

  Down({});
  Slide({0, 300});
  Slide({0, -300});
  Up();
  EXPECT_EQ(button.Take(), "enter down exit enter up click exit ");

  Down({});
  Input::Current().PointerCancel();
  Up();
  EXPECT_TRUE(button.Take().starts_with("enter down exit cancel "));
}

TEST_F(InputTest, ADragOfTheListCancelsTheClickButAWobbleDoesNot) {
  Node* view = Build(R"(<ScrollView size="600"><Node name="Content" height="2000"/></ScrollView>)");
  Recorder& row = view->Find("Content")->Add<Recorder>();
  Down({});
  Slide({0, Input::kDragThreshold - 1});
  Up();
  EXPECT_EQ(row.Take(), "enter down up click exit ");

  Down({});
  Slide({0, 100}, 100);
  EXPECT_NEAR(row.GetNode().AnchoredPosition().y, 100, 0.01f);
  Up();
  EXPECT_EQ(row.Take(), "enter down exit cancel ");
}

TEST_F(InputTest, HitTestHonoursOrderMasksGroupsAndScale) {
  Node* root = Build(R"(
    <Node>
      <Button name="Under" size="1000"/>
      <Image name="Picture" size="1000"/>
      <RectMask size="100" at="-300 0"><Button name="Masked" size="300"/></RectMask>
      <CanvasGroup name="Group" at="300 0"><Button name="Grouped" size="100"/></CanvasGroup>
      <Button name="Shrunk" size="100" scale="0"/>
      <Button name="Hidden" size="1000" active="false"/>
    </Node>)");
  EXPECT_EQ(HitTest({})->Name(), "Under");
  EXPECT_EQ(HitTest({-300, 0})->Name(), "Masked");
  EXPECT_EQ(HitTest({-300, 100})->Name(), "Under");
  EXPECT_FALSE(IsOverUi({0, 700}));
  EXPECT_EQ(Clickables().size(), 3u);

  CanvasGroup& group = *root->GetInChildren<CanvasGroup>();
  group.SetInteractable(false);
  EXPECT_EQ(HitTest({300, 0})->Name(), "Grouped");
  EXPECT_EQ(PressTarget({300, 0}), nullptr);
  EXPECT_EQ(Clickables().size(), 2u);
  group.SetBlocksTouches(false);
  EXPECT_EQ(PressTarget({300, 0})->Name(), "Under");
}

// A list's view runs from -200 to 200; the row has scrolled up so that only its lowest 30 units, 170 to 200, are in
// it, and the bar drawn over the view's top edge, from 150 to 250, hides them.
TEST_F(InputTest, ABarDrawnOverAListTakesTheTouchesOverWhatHasScrolledUnderIt) {
  Node* root = Build(R"(
    <Node>
      <RectMask name="View" size="400">
        <Button name="Row" size="400 100" at="0 220"/>
        <Button name="Shown" size="400 100" at="0 0"><Image name="Badge" color="#ffffff" size="100" at="0 60"/></Button>
      </RectMask>
      <Node name="Head" size="0"><Image name="Bar" color="#ffffff" size="400 100" at="0 200"/></Node>
      <Image name="Toast" color="#ffffff" size="60" at="150 -30"/>
      <Image name="Clear" color="#ffffff" alpha="0" size="400 100" at="0 0"/>
      <Image name="Dimmed" color="#000000" alpha="0.66" size="100" at="100 0"/>
      <CanvasGroup name="Fading" alpha="0.5"><Image name="Label" color="#ffffff" size="100" at="-100 -40"/></CanvasGroup>
    </Node>)");
  root->Find("Head")->Add<Dragged>();
  const struct {
    Vec2 point;
    const char* hit;
  } cases[] = {
      {{0, 180}, "Bar"},       // the row's only part in view, under the bar
      {{0, 230}, nullptr},     // above the view, where the row is clipped away
      {{-150, 0}, "Shown"},    // a picture that draws nothing leaves the row below it
      {{0, 40}, "Shown"},      // a picture of the row's own lies inside the view
      {{100, 0}, "Shown"},     // the row is seen through a faint picture
      {{-100, -40}, "Shown"},  // and through a full one in a faded group
      {{170, -30}, "Shown"},   // and under a picture of no control, as a toast
  };
  for (const auto& [point, hit] : cases) {
    const Node* found = HitTest(point);
    EXPECT_EQ(found ? found->Name() : "nothing", hit ? hit : "nothing") << point.x << " " << point.y;
  }
  EXPECT_EQ(PressTarget({0, 180}), nullptr);
  ASSERT_EQ(Clickables().size(), 1u);
  EXPECT_EQ(Clickables().front().component->GetNode().Name(), "Shown");

  // Once the bar is gone, the row is seen there and takes the touch.
  root->Find("Bar")->SetActive(false);
  EXPECT_EQ(HitTest({0, 180})->Name(), "Row");
}

// The bar lies over the top 50 units of a list's view, from 150 to 200, where no row is: the list is hidden there as
// much as a row would be, and a drag that starts on the bar does not move it.
TEST_F(InputTest, ABarDrawnOverAListTakesTheTouchesWhereNoRowLiesUnderIt) {
  Node* root = Build(R"(
    <Node>
      <ScrollView name="List" size="400"><Node name="Content" height="2000"/></ScrollView>
      <Node name="Head" size="0"><Image name="Bar" color="#ffffff" size="400 100" at="0 200"/></Node>
    </Node>)");
  root->Find("Head")->Add<Dragged>();
  const Node& content = *root->Find("Content");
  EXPECT_EQ(HitTest({0, 180})->Name(), "Bar");
  EXPECT_EQ(HitTest({0, 0})->Name(), "List");

  const float start = content.AnchoredPosition().y;
  Down({0, 180});
  Slide({0, 100}, 100);
  Up();
  EXPECT_EQ(content.AnchoredPosition().y, start);
  Down({0, 0});
  Slide({0, 100}, 100);
  EXPECT_NEAR(content.AnchoredPosition().y, start + 100, 0.01f);
  Up();
}

TEST_F(InputTest, QuickTapsAreSeenOnePerFrameAndAsTheyLanded) {
  Button& button = *Build(R"(<Button size="100"/>)")->Get<Button>();
  button.Clicked.Connect(&button, [&button] { button.GetNode().Destroy(); });
  Input& input = Input::Current();
  for (const Vec2 point : {Vec2{1, 0}, Vec2{2, 0}}) {
    input.PointerDown(point);
    input.PointerUp(point);
  }
  engine.RunFrame();
  EXPECT_TRUE(input.WasPressed() && input.WasPressOverUi());
  engine.RunFrame();
  EXPECT_TRUE(input.WasPressed() && !input.WasPressOverUi());
  EXPECT_EQ(input.PressPosition().x, 2);
  engine.RunFrame();
  EXPECT_FALSE(input.WasPressed());
}

TEST_F(InputTest, ANodeMayVanishUnderTheFinger) {
  Node* view = Build(R"(<ScrollView size="600"><Button name="Content" height="2000"/></ScrollView>)");
  Down({});
  Slide({0, 100});
  view->Destroy();
  Slide({0, 100});
  Up();
  Toggle& toggle = *Build(R"(<Toggle size="100"/>)")->Get<Toggle>();
  Tap({});
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_EQ(log::FaultCount(), 0);
}

class TextFieldTest : public PointerTest {
 protected:
  TextField& Focused(const std::string& attributes) {
    Node* node = Build("<TextField size='600 100' " + attributes + "><Text anchor='stretch'/></TextField>");
    Tap({});
    return *node->Get<TextField>();
  }

  Input& input = Input::Current();
};

TEST_F(TextFieldTest, EditsWholeCharactersWithinItsLimit) {
  TextField& field = Focused("limit='4'");
  std::string heard;
  field.Submitted.Connect(&field, [&](const std::string& text) { heard += "submit " + text; });
  field.EditEnded.Connect(&field, [&](const std::string&) { heard += " end"; });
  input.TypeText("aé\nöbcd");
  for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::Right}) input.PressKey(key);
  input.TypeText("-");
  input.PressKey(Key::Enter);
  input.TypeText("late");
  engine.RunFrame();
  EXPECT_EQ(heard, "submit é-b end");
  EXPECT_EQ(field.GetText(), "é-b");
}

TEST_F(TextFieldTest, FiltersNumbersAndLetsGoOnAPressElsewhere) {
  TextField& field = Focused("accepts='decimal'");
  input.TypeText("-1x.5.-2");
  Tap({0, 500});
  EXPECT_EQ(field.GetText(), "-1.52");
  EXPECT_FALSE(input.WantsText());
}

}  // namespace
}  // namespace qf::test
