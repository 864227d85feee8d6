#include <gmock/gmock.h>

#include "engine/canvas/button.h"
#include "engine/draw/image.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "support/game_test.h"
#include "ui/ui_manager.h"

namespace qf::screens {
namespace {

class LevelEnd : public test::GameTest {
 protected:
  void SetUp() override {
    WriteSave(DataType::UserData, R"({"CurrentLevel":24})");
    Start();
    RunFor(1);
  }

  static ui::BaseUIElement& Open(ui::UIType kind, std::string_view name) {
    return *ui::BaseUIManager::Instance()->Show(kind, name, {}, false);
  }

  // The share of a tall window's height that the progress page's heading, live cards and buttons span.
  float ProgressSpan() {
    Scene::Current().SetScreen({540, 1260});
    const Node& popup = Open(ui::UIType::Popup, "ProgressionsPopup").GetNode();
    RunFor(3);
    const float span = popup.Find("Heading")->WorldRect().max.y - popup.Find("Buttons")->WorldRect().min.y;
    return span / popup.Find("Panel")->WorldRect().Size().y;
  }
};

// Every node below `root`, in the order in which they are drawn.
void InDrawingOrder(const Node& root, std::vector<const Node*>& nodes) {
  nodes.push_back(&root);
  for (const auto& child : root.Children()) InDrawingOrder(*child, nodes);
}

TEST_F(LevelEnd, TheConfettiFallsBehindEveryWordAndButtonOfThePagesThatThrowIt) {
  const struct {
    ui::UIType kind;
    std::string_view element;
    // The layer that the confetti shares with words and buttons, and the confetti in it.
    std::string_view layer;
    std::string_view confetti;
  } cases[] = {
      {ui::UIType::Screen, "CongratsScreen", "", "Effects"},
      {ui::UIType::Popup, "EndGamePopup", "", "Effects"},
      {ui::UIType::Popup, "ClaimProgressionChestRewardPopup", "", "Burst"},
      {ui::UIType::Popup, "BalloonRiseRewardPopup", "", "Effects"},
      {ui::UIType::Popup, "BuyOfferSuccessPopup", "", "Effects"},
      {ui::UIType::Screen, "LuckyDrawScreen", "Reward", "Reward/Confetti"},
  };
  for (const auto& [kind, element, layer, confetti] : cases) {
    const Node& root = Open(kind, element).GetNode();
    const Node* scope = layer.empty() ? &root : root.Find(layer);
    const Node* effects = root.Find(confetti);
    ASSERT_TRUE(scope && effects) << element;
    std::vector<const Node*> nodes;
    InDrawingOrder(*scope, nodes);
    const auto at = std::ranges::find(nodes, effects);
    ASSERT_NE(at, nodes.end()) << element;
    for (auto node = nodes.begin(); node != at; ++node) {
      EXPECT_FALSE((*node)->Get<Text>() || (*node)->Get<Button>())
          << element << ": " << (*node)->Name() << " is drawn under the confetti";
    }
  }
}

TEST_F(LevelEnd, TheLevelCompleteScreenSharesATallWindowsHeightRatherThanLeaveOneBand) {
  for (const float height : {960.0f, 1260.0f}) {
    Scene::Current().SetScreen({540, height});
    Node& screen = Open(ui::UIType::Screen, "CongratsScreen").GetNode();
    RunFor(1);
    const float canvasTop = Scene::Canvas().WorldRect().max.y;
    float crownTop = 0;
    for (const auto& image : screen.Find("Stage")->GetAllInChildren<Image>()) {
      crownTop = std::max(crownTop, image->GetNode().WorldRect().max.y);
    }
    const float lineBottom = screen.Find("Message")->WorldRect().min.y;
    const float racesTop = screen.Find("Races")->WorldRect().max.y;
    const float canvasHeight = Scene::Canvas().WorldRect().Size().y;
    // No band of more than a tenth of the height is left bare above the crown or between the time line and the races.
    EXPECT_LT((canvasTop - crownTop) / canvasHeight, 0.1f) << height;
    EXPECT_LT((lineBottom - racesTop) / canvasHeight, 0.1f) << height;
    EXPECT_GT(lineBottom, racesTop) << height;
    screen.Get<ui::BaseUIElement>()->Hide();
    RunFor(1);
  }
}

TEST_F(LevelEnd, TheProgressPageSpreadsItsCardsOverATallWindow) {
  // Before, the three cards took under two thirds of the height.
  EXPECT_GT(ProgressSpan(), 0.75f);
}

// The live cards come in with the page, before the first of them plays, so that the page is never seen empty.
TEST_F(LevelEnd, TheProgressPagesCardsComeInWithThePage) {
  const Node& popup = Open(ui::UIType::Popup, "ProgressionsPopup").GetNode();
  RunFor(0.4);
  int live = 0;
  for (const std::string_view section : {"SeasonPass", "LevelChest", "PiggyBank"}) {
    const Node& node = *popup.Find(section);
    if (!node.IsActiveSelf()) continue;
    ++live;
    const Node* card = node.Find("Card");
    EXPECT_NEAR((card ? *card : node).WorldScale().y, popup.Find("Heading")->WorldScale().y, 0.01f) << section;
  }
  EXPECT_EQ(live, 3);
}

// The first level won: no card is open yet.
class FirstLevelEnd : public LevelEnd {
 protected:
  void SetUp() override {
    WriteSave(DataType::UserData, R"({"CurrentLevel":1})");
    Start();
    RunFor(1);
  }
};

TEST_F(FirstLevelEnd, TheProgressPageWithoutCardsStillFillsATallWindow) {
  // Before, the badge, its ribbon and the button took a quarter of the height, and the rest was black.
  EXPECT_GT(ProgressSpan(), 0.4f);
}

TEST_F(FirstLevelEnd, TheProgressPageWithoutCardsGlowsFromTopToBottom) {
  for (const float height : {960.0f, 1260.0f}) {
    Scene::Current().SetScreen({540, height});
    Node& popup = Open(ui::UIType::Popup, "ProgressionsPopup").GetNode();
    RunFor(3);
    const Rect glow = popup.Find("Glow")->WorldRect();
    const Rect panel = popup.Find("Panel")->WorldRect();
    // The glow fades out towards its rim: it reaches beyond both edges, so that no black band is left below the button.
    EXPECT_GT(glow.max.y, panel.max.y) << height;
    EXPECT_LT(glow.min.y, panel.min.y) << height;
    popup.Get<ui::BaseUIElement>()->Hide();
    RunFor(1);
  }
}

}  // namespace
}  // namespace qf::screens
