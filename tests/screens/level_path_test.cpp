#include <gtest/gtest.h>

#include <cmath>

#include "engine/canvas/recycling_list.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "screens/home/level_cell_view.h"
#include "support/game_test.h"

namespace qf::screens {
namespace {

constexpr int kLadderLength = 250;

// The home page after a start at that level of a long ladder.
class HomeAtLevel : public test::GameTest {
 protected:
  void StartAtLevel(int level) {
    std::string ladder = "[1";
    for (int i = 1; i < kLadderLength; ++i) ladder += ",1";
    assets.Write("TextAsset/LevelOrderDefault.json", ladder + "]");
    WriteSave(DataType::UserData, "{\"CurrentLevel\":" + std::to_string(level) + "}");
    Start();
    RunFor(3);
  }
};

// The path holds two dozen levels around the player's, yet only those in sight may exist as views, however long the
// ladder is.
class LevelPath : public HomeAtLevel, public ::testing::WithParamInterface<int> {};

// What the home page's template sets: the height of one level and how far beyond the edges views are kept.
constexpr float kCellHeight = 265;
constexpr float kLookAhead = 280;

TEST_P(LevelPath, MakesOnlyTheCellsInView) {
  const int level = GetParam();
  StartAtLevel(level);
  Node* path = Scene::Canvas().Find("HomeScrollScreen/LevelPath/Levels");
  ASSERT_TRUE(path);
  auto& list = *path->Get<RecyclingList>();
  const int inSight = static_cast<int>(std::ceil((list.Viewport().Size().y + 2 * kLookAhead) / kCellHeight)) + 1;

  int made = 0;
  bool currentShown = false;
  for (const auto& cell : path->GetAllInChildren<LevelCellView>()) {
    if (!cell->GetNode().IsActive()) continue;
    ++made;
    for (const auto& text : cell->GetNode().GetAllInChildren<Text>()) {
      currentShown = currentShown || text->GetText() == std::to_string(level);
    }
  }
  EXPECT_GT(made, 0);
  EXPECT_LE(made, inSight) << "of " << list.CellCount() << " levels on the path";
  EXPECT_TRUE(currentShown);
  EXPECT_GT(list.CellCount(), made);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelPath, ::testing::Values(10, 200));

// Where the player's level sits on the screen, after a start at that level.
class LevelPathEnd : public HomeAtLevel {
 protected:
  float CurrentLevelHeight(int level) {
    StartAtLevel(level);
    float height = -1;
    for (const auto& text : Scene::Canvas().Find("HomeScrollScreen/LevelPath/Levels")->GetAllInChildren<Text>()) {
      if (text->GetNode().IsActive() && text->GetText() == std::to_string(level)) height = text->GetNode().Position().y;
    }
    Close();
    return height;
  }
};

// At the ladder's end bare rail stands in for the levels above, so the last level is where any other would be.
TEST_F(LevelPathEnd, TheLastLevelKeepsTheUsualPlace) {
  const float usual = CurrentLevelHeight(kLadderLength / 2);
  for (const int level : {kLadderLength - 1, kLadderLength}) {
    EXPECT_NEAR(CurrentLevelHeight(level), usual, 1) << "level " << level;
  }
}

}  // namespace
}  // namespace qf::screens
