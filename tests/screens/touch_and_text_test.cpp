#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "daily/login/daily_reward_view.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"
#include "support/game_test.h"
#include "ui/rewards/item_ui.h"
#include "ui/ui_manager.h"

namespace qf::screens {
namespace {

// The smallest touch target, and the smallest height of a text's capitals, that a player is asked to use, in canvas
// units: as they are measured on a picture of the screen.
constexpr float kSmallestTarget = 110;
constexpr float kSmallestText = 30;

// On the smallest window, with the banner, where dialogs shrink the most.
class TouchAndText : public test::GameTest {
 protected:
  void SetUp() override {
    WriteSave(DataType::UserData, R"({"CurrentLevel":24})");
    Start();
    RunFor(1);
    Scene::Current().SetScreen({540, 960});
  }

  Node& Open(ui::UIType kind, std::string_view name) {
    Node& node = ui::BaseUIManager::Instance()->Show(kind, name, {}, false)->GetNode();
    RunFor(2);
    return node;
  }

  void Tap(const Node& node) {
    const Vec2 point = node.WorldRect().Center();
    Input::Current().PointerDown(point);
    Input::Current().PointerUp(point);
    RunFor(1);
  }
};

const Text* FindText(const Node& root, std::string_view words) {
  for (const auto& text : root.GetAllInChildren<Text>()) {
    if (text->GetText() == words) return text.Get();
  }
  return nullptr;
}

// The capitals as drawn, once the label has shrunk to fit and the dialog to the window.
float DrawnFontSize(const Text& text) {
  return text.Layout().FontSize() * Font::kCapHeight * text.GetNode().WorldScale().y;
}

TEST_F(TouchAndText, SmallTargetsAreAFingerWide) {
  const struct {
    ui::UIType kind;
    std::string_view element;
    std::string_view target;
  } cases[] = {
      {ui::UIType::Popup, "DailyChallengePopup", "Dates/Date"},
      {ui::UIType::Popup, "EditProfilePopup", "EditName"},
      {ui::UIType::Popup, "EditProfilePopup", "AvatarTab"},
      {ui::UIType::Popup, "DailyActivitiesPopup", "QuestTabButton"},
      {ui::UIType::Popup, "DailyActivitiesPopup", "DailyQuestTab/Go"},
  };
  for (const auto& [kind, element, target] : cases) {
    Node& root = Open(kind, element);
    if (Node* tab = root.Find("QuestTabButton")) {
      // A row as the quests' list holds it; the test's configuration lists no quest.
      Tap(*tab);
      Instantiate("Prefabs/Daily/QuestRow", *root.Find("DailyQuestTab/Content"));
      RunFor(0.5);
    }
    const Node* node = root.Find(target);
    ASSERT_TRUE(node) << element << "/" << target;
    const Vec2 size = node->WorldRect().Size();
    EXPECT_GE(std::min(size.x, size.y), kSmallestTarget) << element << "/" << target;
  }
}

TEST_F(TouchAndText, SmallPrintIsReadable) {
  const struct {
    ui::UIType kind;
    std::string_view element;
    std::string_view words;
  } cases[] = {
      {ui::UIType::Popup, "ChangeDisplayNamePopup", "3 to 18 letters, numbers or spaces"},
      {ui::UIType::Popup, "ChangeDisplayNamePopup", "First change is free!"},
      {ui::UIType::Popup, "VipPassOfferPopup", "Now"},
      {ui::UIType::Popup, "VipPassOfferPopup", "Daily"},
      {ui::UIType::Popup, "VipPassOfferPopup", "Time"},
      {ui::UIType::Popup, "VipPassOfferPopup", "No ads"},
      {ui::UIType::Screen, "ProfileScreen", "Level"},
      {ui::UIType::Screen, "CongratsScreen", "Screw Race"},
      {ui::UIType::Screen, "CongratsScreen", "Sky Race"},
  };
  for (const auto& [kind, element, words] : cases) {
    const Text* text = FindText(Open(kind, element), words);
    ASSERT_TRUE(text) << element << ": " << words;
    EXPECT_GE(DrawnFontSize(*text), kSmallestText) << element << ": " << words;
  }
}

// Every feature button's name, count or time, the hidden buttons' too (the longest names are those of seasonal events),
// on the home page of a short and a tall window with the banner, where the columns have the least room.
TEST_F(TouchAndText, TheHomePagesFeatureLabelsAreReadableAndKeepClearOfPlay) {
  for (const Vec2 window : {Vec2{540, 960}, Vec2{540, 1260}, Vec2{720, 1280}}) {
    Scene::Current().SetScreen(window);
    RunFor(1);
    const Node* home = Scene::Canvas().Find("HomeScrollScreen");
    ASSERT_TRUE(home);
    const Rect play = home->Find("Play")->WorldRect();
    const Rect canvas = Scene::Canvas().WorldRect();
    int labels = 0;
    for (const std::string_view side : {"LeftIcons", "RightIcons"}) {
      for (const auto& button : home->Find(side)->Children()) {
        for (const auto& strip : button->Children()) {
          const Node* label = strip->IsActiveSelf() ? strip->Find("Label") : nullptr;
          if (!label || label->Get<Text>()->GetText().empty()) continue;
          ++labels;
          const std::string where = std::to_string(int(window.y)) + ": " + label->Get<Text>()->GetText();
          EXPECT_GE(DrawnFontSize(*label->Get<Text>()), kSmallestText) << where;
          const Rect rect = strip->WorldRect();
          EXPECT_FALSE(rect.Overlaps(play)) << where;
          EXPECT_TRUE(rect.min.x >= canvas.min.x && rect.max.x <= canvas.max.x) << where;
          // Nor does a shown button's strip reach the button below, or that button's badge.
          if (!button->IsActiveSelf()) continue;
          const auto& column = home->Find(side)->Children();
          const auto below = std::find_if(std::next(std::ranges::find(column, button)), column.end(),
                                          [](const auto& other) { return other->IsActiveSelf(); });
          if (below == column.end()) continue;
          EXPECT_FALSE(rect.Overlaps((*below)->WorldRect())) << where;
          if (const Node* badge = (*below)->Find("Notice"); badge && badge->IsActiveSelf()) {
            EXPECT_FALSE(rect.Overlaps(badge->WorldRect())) << where << ": the badge below";
          }
        }
      }
    }
    EXPECT_GE(labels, 14) << window.y;
  }
}

// Two rewards share a day of the login week at a smaller size; their amounts must still read.
TEST_F(TouchAndText, TheLoginWeeksAmountsAreReadable) {
  const Node& popup = Open(ui::UIType::Popup, "DailyActivitiesPopup");
  int amounts = 0;
  for (const auto& day : popup.Find("DailyRewardTab")->GetAllInChildren<daily::DailyRewardView>()) {
    for (const auto& cell : day->GetNode().GetAllInChildren<ui::ItemUI>()) {
      if (!cell->GetNode().IsActive()) continue;
      const Text& amount = *cell->Child<Text>("Amount");
      ++amounts;
      EXPECT_GE(DrawnFontSize(amount), kSmallestText) << day->Child<Text>("Day")->GetText() << ": " << amount.GetText();
    }
  }
  EXPECT_GE(amounts, 9);
}

// A name on the podium keeps to its step, and a long one goes onto two lines, split inside a word if it has to be,
// rather than shrink.
TEST_F(TouchAndText, ThePodiumsNamesAreReadableAndKeepToTheirSteps) {
  const Node& popup = Open(ui::UIType::Popup, "WeeklyTournamentPopup");
  for (const std::string_view step : {"First/Name", "Second/Name", "Third/Name"}) {
    const Node* name = popup.Find(step);
    ASSERT_TRUE(name) << step;
    Text& text = *name->Get<Text>();
    EXPECT_GE(DrawnFontSize(text), kSmallestText) << step << ": " << text.GetText();
    for (const std::string_view long_name : {"SunnySpannerBadger", "Mossy Pebble Mossy", "OakenChisel Otter"}) {
      text.SetText(long_name);
      // Eighteen letters in a step's width: the font, not the capitals, keeps to the smallest size.
      EXPECT_GE(text.Layout().FontSize() * name->WorldScale().y, kSmallestText) << step << ": " << long_name;
      EXPECT_EQ(text.Layout().LineCount(), 2) << step << ": " << long_name;
      // The steps stand 276 apart.
      EXPECT_LE(text.Layout().Size().x * name->WorldScale().x, 276 * popup.Find("Panel")->WorldScale().x)
          << step << ": " << long_name;
    }
  }
}

TEST_F(TouchAndText, TheWidestNameOfEighteenLettersGoesOntoTwoLinesRatherThanShrinkToHalf) {
  for (const std::string_view page : {"EditProfilePopup", "ProfileScreen"}) {
    const ui::UIType kind = page == "ProfileScreen" ? ui::UIType::Screen : ui::UIType::Popup;
    Text& name = *Open(kind, page).Find("Name")->Get<Text>();
    name.SetText("WWWWW MMMMM WWWWMM");
    EXPECT_GE(DrawnFontSize(name), kSmallestText) << page;
    ui::BaseUIManager::Instance()->GetExist(kind, page)->Hide();
    RunFor(1);
  }
}

}  // namespace
}  // namespace qf::screens
