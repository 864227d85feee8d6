#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

#include "engine/canvas/recycling_list.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/user_data.h"
#include "gameplay/control/game_manager.h"
#include "screens/home/avatar_scroller.h"
#include "screens/home/home_scroll_screen.h"
#include "screens/home/level_cell_view.h"
#include "support/game_test.h"
#include "ui/ui_manager.h"

namespace qf::screens {
namespace {

using testing::ElementsAre;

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

  // What the last step's win does to the path's world: the broadcast, then the next level.
  static void WinLevel() {
    Broadcast<ListenType::WinDefaultMode>();
    ++UserData::Shared().CurrentLevel;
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

// A level won, and how its cell and the next one look before the character's jump, as it takes off, and after.
struct Homecoming {
  int won;
  std::string_view before;
  std::string_view takeOff;
  std::string_view after;
};

void PrintTo(const Homecoming& homecoming, std::ostream* out) { *out << "level " << homecoming.won << " won"; }

// The path when the player comes home after a won level, while the character's jump to the new level is due.
class LevelPathJump : public HomeAtLevel, public ::testing::WithParamInterface<Homecoming> {
 protected:
  static Node& Path() { return *Scene::Canvas().Find("HomeScrollScreen/LevelPath/Levels"); }
  // Drawn, if perhaps still under the fade.
  static bool IsHomeShown() { return Scene::FindActive<HomeScrollScreen>()->Group().Alpha() > 0; }

  // The view that shows that level now, if any.
  static const Node* Cell(int level) {
    for (const auto& cell : Path().GetAllInChildren<LevelCellView>()) {
      const Node& node = cell->GetNode();
      if (node.IsActive() && node.Find("Number")->Get<Text>()->GetText() == std::to_string(level)) return &node;
    }
    return nullptr;
  }

  // The faces that the level's cell shows.
  static std::string Faces(int level) {
    const Node* cell = Cell(level);
    if (!cell) return "no cell";
    std::string faces;
    for (const char* face : {"Active", "Next", "Complete", "Hard", "Gift"}) {
      if (cell->Find(face)->IsActiveSelf()) faces += faces.empty() ? face : fmt::format("+{}", face);
    }
    return faces;
  }

  // The level whose ledge the character stands on.
  static int CharacterLevel(int below, int above) {
    const float feet = Scene::FindActive<AvatarScroller>()->GetNode().Find("AvatarAnim")->Position().y;
    const auto ledge = [](int level) { return Cell(level)->Find("AvatarPosition")->Position().y; };
    if (!Cell(below) || !Cell(above)) return 0;
    return std::abs(feet - ledge(below)) < std::abs(feet - ledge(above)) ? below : above;
  }

  // The marker of a chest above the view, which grows and shrinks; more than half grown counts as up.
  static bool IsChestMarkerUp() { return Scene::Canvas().Find("HomeScrollScreen/LevelPath/TopGift")->Scale().x > 0.5f; }

  static std::string Cells(int won) { return fmt::format("{} {}, {} {}", won, Faces(won), won + 1, Faces(won + 1)); }

  static std::string Describe(int won) {
    return fmt::format("{}, the character on {}{}", Cells(won), CharacterLevel(won, won + 1),
                       IsChestMarkerUp() ? ", the chest marker up" : "");
  }

  Actor listener;
};

// Between the home page's first frame and the jump nothing of the new level may show, or the player sees the level
// won, then the one before it again, then the new one.
TEST_P(LevelPathJump, ShowsTheWonLevelAsCurrentUntilTheJumpMovesOn) {
  const Homecoming& homecoming = GetParam();
  // The fade, and the wait before the jump, with room to spare.
  constexpr double kLongestWaitForJump = 3;
  constexpr double kJumpTime = 2;
  StartAtLevel(homecoming.won);
  auto& game = *gameplay::GameManager::Instance();
  game.PlayGame(GameModeType::Default, [] { ui::BaseUIManager::Instance()->HideAllScrollScreens(); });
  RunFor(2);
  ASSERT_FALSE(IsHomeShown());
  WinLevel();
  RunFor(1);

  bool jumped = false;
  Listen<ListenType::OnAvatarJumpAnimStart>(&listener, [&] { jumped = true; });
  game.BackToHome();
  // Each state of the path that the page showed before the jump, in order.
  std::vector<std::string> shown;
  const bool jumpStarted = RunUntil(
      [&] {
        if (jumped || !IsHomeShown()) return jumped;
        if (const std::string state = Describe(homecoming.won); shown.empty() || shown.back() != state) {
          shown.push_back(state);
        }
        return false;
      },
      kLongestWaitForJump);
  ASSERT_TRUE(jumpStarted);
  EXPECT_THAT(shown, ElementsAre(homecoming.before));

  // In the air the cells change once, at the landing: a face that shows only during the jump would blink.
  std::vector<std::string> inAir;
  const auto watchCells = [&] {
    if (const std::string cells = Cells(homecoming.won); inAir.empty() || inAir.back() != cells) inAir.push_back(cells);
    return false;
  };
  watchCells();
  (void)RunUntil(watchCells, kJumpTime);
  EXPECT_THAT(inAir, ElementsAre(homecoming.takeOff, Cells(homecoming.won)));
  EXPECT_EQ(Describe(homecoming.won), homecoming.after);
}

// Levels 7 and 15 hold the first chests. A chest level that becomes current takes off without its chest face and lands
// on the plain one; the chest of a won level goes with the win, and the marker points up to 15 at once.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelPathJump,
    ::testing::Values(Homecoming{4, "4 Active, 5 Next, the character on 4", "4 Active, 5 Next",
                                 "4 Complete, 5 Active, the character on 5"},
                      Homecoming{6, "6 Active, 7 Next+Hard+Gift, the character on 6", "6 Active, 7 Next+Gift",
                                 "6 Complete, 7 Active+Gift, the character on 7"},
                      Homecoming{7, "7 Hard, 8 Next, the character on 7, the chest marker up", "7 Hard, 8 Next",
                                 "7 Complete, 8 Active, the character on 8, the chest marker up"}));

class LevelPathReturns : public HomeAtLevel {
 protected:
  Actor listener;
};

// A return home in the middle of another one's wait before the jump: a second jump would start the landed cells over,
// yet the offers hear of each return.
TEST_F(LevelPathReturns, TwoReturnsBeforeTheJumpGiveOneJumpAndTellTheOffersOfBoth) {
  StartAtLevel(4);
  WinLevel();
  RunFor(1);
  int jumps = 0;
  int told = 0;
  Listen<ListenType::OnAvatarJumpAnimStart>(&listener, [&] { ++jumps; });
  Listen<ListenType::BackToHomeShowPopup>(&listener, [&] { ++told; });
  Broadcast<ListenType::BackToHome>();
  RunFor(0.3);
  Broadcast<ListenType::BackToHome>();
  RunFor(3);
  EXPECT_EQ(jumps, 1);
  EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace qf::screens
