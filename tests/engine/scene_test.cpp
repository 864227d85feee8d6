/*
 * Builds small scenes from markup, runs engine frames by hand and checks hook order, handles,
 * layout, templates and scene loading. Probe components append each hook they receive, with their
 * node's name, to one shared list. Tests compare that list with the expected sequence, and the
 * first one empties it at every check so that each comparison covers only what happened since the
 * last. Broken markup is checked through the error log and through what is left on the canvas.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace qf::test {
namespace {

using ::testing::ElementsAre;

// Outlives any single test, so SetUp has to clear it; leftovers from an earlier test would break
// the exact comparisons.
std::vector<std::string> calls;

class Probe : public Component {
 public:
  int order = 0;
  std::string label;
  Action onUpdate;

 protected:
  void Configure(const Attributes& attributes) override {
    attributes.Read("order", order);
    attributes.Read("label", label);
    // The result is dropped because only the lookup matters: a name with no matching child makes
    // the build fail, as the needs="Icon" case below expects.
    if (attributes.Has("needs")) Child(attributes.String("needs"));
  }
  int WakeOrder() const override { return order; }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override {
    // Noted before the handler runs, so the update is on record even if the handler throws.
    Note("update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(std::string_view hook) const { calls.push_back(fmt::format("{} {}", GetNode().Name(), hook)); }
};
QF_COMPONENT(Probe);

class SceneTest : public EngineTest {
 protected:
  static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
  void SetUp() override { calls.clear(); }
};

TEST_F(SceneTest, ComponentsWakeInOrderWhenFirstActiveAndStartNextFrame) {
  Node* root = Build(R"(<Probe name="a"><Probe name="b" order="-1"/><Probe name="c" active="false"/></Probe>)");
  // b wakes before its parent a because order -1 comes before the default 0. Awake and enable come
  // as a pair for each probe, and the inactive c gets neither.
  EXPECT_THAT(TakeCalls(), ElementsAre("b awake", "b enable", "a awake", "a enable"));
  engine.RunFrame();
  EXPECT_THAT(TakeCalls(), ElementsAre("b start", "a start", "b update", "a update"));

  root->SetActive(false);
  // c is now active itself but its parent is not, so it must stay asleep until root is switched on
  // again.
  root->Find("c")->SetActive(true);
  engine.RunFrame();
  EXPECT_THAT(TakeCalls(), ElementsAre("b disable", "a disable"));

  root->SetActive(true);
  engine.RunFrame();
  // a and b are only enabled again, since awake and start are not repeated. c goes through all
  // three, and its start still comes before the frame's first update.
  EXPECT_THAT(TakeCalls(), ElementsAre("b enable", "a enable", "c awake", "c enable", "c start", "b update", "a update",
                                       "c update"));
}

TEST_F(SceneTest, ANodeDestroyedByItsOwnHandlerLastsTheFrameAndThenReadsAsNone) {
  const Handle<Probe> probe = Build(R"(<Probe name="a"/>)")->Get<Probe>();
  probe->onUpdate = [&] {
    // The running handler is stored in the very component being destroyed, so both node and
    // component have to last beyond this call.
    probe->GetNode().Destroy();
    EXPECT_TRUE(probe);
  };
  engine.RunFrame();
  Build("<Probe/>");  // Takes over the freed slots.
  // The handle must not mistake the new probe for the old one whose slot it took.
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->Position(), std::logic_error);
  EXPECT_THAT(calls, ::testing::IsSupersetOf({"a disable", "a destroy"}));
}

TEST_F(SceneTest, AFaultInOneHookIsLoggedAndTheFrameGoesOn) {
  // Dereferencing an empty handle raises the fault in a. Both probes have order 0 and a updates
  // first, so "b update" as the last call proves that the frame went on.
  Build(R"(<Probe name="a"><Probe name="b"/></Probe>)")->Get<Probe>()->onUpdate = [] { Handle<Node>()->Destroy(); };
  engine.RunFrame();
  EXPECT_TRUE(LoggedError("Fault in a"));
  EXPECT_EQ(calls.back(), "b update");
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAndReparentingKeepsThePlace) {
  Node* root = Build(R"(<Node anchor="stretch">
    <Node name="bar" anchor="top-stretch" pivot="top" height="100" inset="40 0">
      <Node name="icon" anchor="right" at="-50 0" size="60"/>
    </Node>
    <Node name="turned" at="10 20" rotation="30" scale="2"/></Node>)");
  Node& icon = *root->Find("bar/icon");
  Scene::Current().SetScreen({540, 960});
  // The canvas is 1080 by 1920 here with its origin in the centre. The bar's right edge is at 540
  // - 40 = 500, so the icon is at 500 - 50 = 450, and half the bar's height below the top: 960 -
  // 50 = 910.
  EXPECT_EQ(icon.Position(), (Vec2{450, 910}));
  Scene::Current().SetScreen({540, 2000});  // Taller than the canvas can be.
  // The canvas height stops at 2520, which puts the top at 1260 and the icon at 1260 - 50 = 1210.
  EXPECT_EQ(icon.Position(), (Vec2{450, 1210}));
  // One unit is half a pixel, and pixel y counts down from the top: 270 + 450 / 2 = 495 and 1000 -
  // 1210 / 2 = 395.
  EXPECT_EQ(Scene::Current().CanvasToPixel(icon.Position()), (Vec2{495, 395}));

  icon.SetParent(*root->Find("turned"));
  // The icon of size 60 around (450, 1210) must cover the same square under a parent that is
  // rotated and doubled in scale; the tolerance absorbs rounding.
  EXPECT_LT(Distance(icon.WorldRect().min, {420, 1180}), 0.01f);
  EXPECT_LT(Distance(icon.WorldRect().max, {480, 1240}), 0.01f);
}

TEST_F(SceneTest, AUsedTemplateTakesParametersOverridesAndChildren) {
  assets.Write("Frame.xml", R"(<Node size="10"><Param name="title" default="Plain"/><Param name="extra"/>
    <Probe name="Title" label="${title}!"/><Node name="Extra" if="${extra}"/>
    <Node name="Body"><Slot/></Node></Node>)");
  Node* root = Build(R"(<Use template="Frame" title="Hello" width="30">
    <Use name="Inner" template="Frame" extra="true"/><Node name="Last"/>
    <Node name="Badge" into="Title"/><Set target="Body" at="0 5"/></Use>)");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->Size(), (Vec2{30, 10}));
  // Only Title and Body: Extra is left out because extra has no value, Inner and Last go through
  // the Slot into Body, and Badge goes into Title.
  EXPECT_EQ(root->ChildCount(), 2);
  EXPECT_EQ(root->Find("Title")->Get<Probe>()->label, "Hello!");
  // The outer title does not reach the nested use, which falls back to the default.
  EXPECT_EQ(root->Find("Inner/Title")->Get<Probe>()->label, "Plain!");
  EXPECT_TRUE(root->Find("Inner/Extra"));
  EXPECT_EQ(root->Find("Last")->Path(), "Built1/Body/Last");
  EXPECT_EQ(root->Find("Badge")->Path(), "Built1/Title/Badge");
  EXPECT_EQ(root->Find("Last")->Position(), (Vec2{0, 5}));
}

TEST_F(SceneTest, ABadTemplateNamesItsLineAndLeavesNothingBehind) {
  assets.Write("Loop.xml", "<Node>\n<Use template=\"Loop\"/></Node>");
  const std::pair<const char*, const char*> cases[] = {
      {"<Node></Nod>", "Start-end tags mismatch"},
      {"<Gizmo/>", "there is no component Gizmo"},
      {R"(<Node at="1 x"/>)", R"(at="1 x")"},
      {R"(<Node anchor="up"/>)", R"(anchor="up")"},
      {R"(<Probe lable="x"/>)", R"(nothing on <Probe> reads "lable")"},
      {R"(<Probe name="p" needs="Icon"/>)", R"("p" has no Node "Icon")"},
      {R"(<Node name="${who}"/>)", "there is no parameter who"},
      {R"(<Use template="../Outside"/>)", "there is no template ../Outside"},
  };
  for (const auto& [line, message] : cases) {
    EXPECT_FALSE(Build(fmt::format("<Probe>\n{}\n</Probe>", line)));
    EXPECT_TRUE(LoggedError(fmt::format(".xml:2: {}", message)));
  }
  EXPECT_FALSE(Build(R"(<Image sprite="kit/no_such_picture"/>)"));
  EXPECT_FALSE(Instantiate("Loop", Scene::Canvas()));
  EXPECT_TRUE(LoggedError("Loop.xml:2: Loop uses itself"));
  EXPECT_EQ(Scene::Canvas().ChildCount(), 0);
  // The loop wraps its cases in a Probe, so an empty list shows that a failed build wakes nothing,
  // not even the valid outer node.
  EXPECT_THAT(calls, ElementsAre());
}

TEST_F(SceneTest, AHeldSceneLoadWaitsAndSparesKeptNodes) {
  assets.Write("Scenes/Next.xml", R"(<Scene><World><Probe name="new"/></World></Scene>)");
  const Handle<Node> kept = Build("<Node/>", Scene::World());
  const Handle<Node> old = Build("<Node/>", Scene::World());
  kept->KeepAcrossScenes();
  const auto load = Scene::Current().LoadAsync("Next");
  load->allowActivation = false;
  engine.RunFor(1);
  EXPECT_TRUE(old);
  // While activation is held, loading gets as far as kReady and the old nodes stay.
  EXPECT_EQ(load->progress, SceneLoad::kReady);

  load->allowActivation = true;
  engine.RunFrame();
  EXPECT_TRUE(load->isDone && kept && !old && Scene::World().Find("new"));
}

}  // namespace
}  // namespace qf::test
