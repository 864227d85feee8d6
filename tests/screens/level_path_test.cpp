#include <gtest/gtest.h>

#include <cmath>

#include "engine/canvas/recycling_list.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "screens/home/level_cell_view.h"
#include "support/game_test.h"

namespace qf::screens {
namespace {

// The path holds two dozen levels around the player's, yet only those in sight may exist as views, however long the
// ladder is.
class LevelPath : public test::GameTest, public ::testing::WithParamInterface<int> {};

constexpr int kLadderLength = 250;

// What the home page's template sets: the height of one level and how far beyond the edges views are kept.
constexpr float kCellHeight = 265;
constexpr float kLookAhead = 280;

TEST_P(LevelPath, MakesOnlyTheCellsInView) {
  const int level = GetParam();
  std::string ladder = "[1";
  for (int i = 1; i < kLadderLength; ++i) ladder += ",1";
  assets.Write("TextAsset/LevelOrderDefault.json", ladder + "]");
  WriteSave(DataType::UserData, "{\"CurrentLevel\":" + std::to_string(level) + "}");
  Start();
  RunFor(3);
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

}  // namespace
}  // namespace qf::screens
