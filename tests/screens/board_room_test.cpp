#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/draw/camera.h"
#include "engine/scene/scene.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/level.h"
#include "gameplay/control/board_view.h"
#include "gameplay/input/input_ctrl.h"
#include "gameplay/tutorial/tutorial_ctrl.h"
#include "screens/play_services.h"
#include "support/game_test.h"
#include "ui/layout/screen_edges.h"
#include "ui/ui_manager.h"

namespace qf::screens {
namespace {

struct Window {
  Vec2 pixels;
  Insets safeArea;
  bool banner;
};

std::string Named(const Window& window) {
  return std::to_string(int(window.pixels.x)) + "x" + std::to_string(int(window.pixels.y)) +
         (window.banner ? " with the banner" : "") + (window.safeArea.top > 0 ? " and a notch" : "");
}

// A level in play, on a window of each shape.
class BoardRoom : public test::GameTest {
 protected:
  void Play(const Window& window) {
    const std::string removeAds = window.banner ? "" : R"({"Type":"RemoveAds","Amount":1})";
    WriteSave(DataType::UserData, R"({"CurrentLevel":3,"Items":[)" + removeAds + "]}");
    Start();
    Scene::Current().SetScreen(window.pixels, window.safeArea);
    Game().PlayGame(GameModeType::Default);
    ASSERT_TRUE(RunUntil([] { return Game().IsCountTime(); }));
    RunFor(1);
    ASSERT_EQ(ui::BannerHeight() > 0, window.banner);
  }

  static const Node& Hud() {
    return ui::BaseUIManager::Instance()->GetExist(ui::UIType::Screen, "IngameScreen")->GetNode();
  }
};

TEST_F(BoardRoom, ATallWindowsSpareHeightLiesInEvenBandsAboveBetweenAndBelowTheBarsAndTheBoard) {
  for (const Window& window : {Window{{540, 1260}, {}, false}, Window{{540, 1260}, {}, true},
                               Window{{540, 1170}, {}, false}, Window{{540, 1170}, {}, true}}) {
    Play(window);
    const Rect board = gameplay::BoardView::DrawnBoard().value();
    const Rect canvas = Scene::Canvas().WorldRect();
    const float floor = canvas.min.y + ui::BannerHeight();
    const Rect top = Hud().Find("Top")->WorldRect();
    const Rect bottom = Hud().Find("Bottom")->WorldRect();
    const float bands[] = {canvas.max.y - top.max.y, top.min.y - board.max.y, board.min.y - bottom.max.y,
                           bottom.min.y - floor};
    // Before, a third of the height lay bare round the board, and the bars stood at the edges.
    for (const float band : bands) {
      EXPECT_GT(band, 0) << Named(window);
      EXPECT_LT(band / canvas.Size().y, 0.1f) << Named(window);
    }
    EXPECT_LT(*std::ranges::max_element(bands) / *std::ranges::min_element(bands), 2.5f) << Named(window);
    // The board still reaches as far across as on any other window.
    EXPECT_NEAR(board.Size().x, 9.4f * Scene::kCanvasWidth / Camera::kDefaultWidth, 1) << Named(window);
    Close();
  }
}

TEST_F(BoardRoom, TheBoardAndEveryHoleStayBetweenTheBars) {
  // With a notch and the banner, a short window's room is less than the board: it shrinks rather than hide under a bar.
  for (const Window& window : {Window{{540, 960}, {.top = 60, .bottom = 40}, true}, Window{{540, 1260}, {}, true}}) {
    Play(window);
    const Rect board = gameplay::BoardView::DrawnBoard().value();
    const float roomTop = Hud().Find("Top")->WorldRect().min.y;
    const float roomBottom = Hud().Find("Bottom")->WorldRect().max.y;
    EXPECT_LE(board.max.y, roomTop + 0.5f) << Named(window);
    EXPECT_GE(board.min.y, roomBottom - 0.5f) << Named(window);
    for (const auto& hole : Game().LevelInstance()->ListHole()) {
      const Vec2 point = Camera::MainWorldToCanvas().Point(hole->Position());
      EXPECT_TRUE(point.y < roomTop && point.y > roomBottom) << Named(window);
    }
    Close();
  }
}

TEST_F(BoardRoom, TheFirstLessonsHandFollowsTheBoardWhenTheWindowChanges) {
  // A new player goes straight into level 1, whose lesson points at a hole.
  Start();
  Scene::Current().SetScreen({540, 1260});
  ASSERT_TRUE(RunUntil([] { return Game().TutorialCtrl().IsTutorial() && Game().InputCtrl().TargetHole(); }));
  const Node& spotlight = *ui::BaseUIManager::Instance()
                               ->GetExist(ui::UIType::Screen, "TutorialScreen")
                               ->GetNode()
                               .Find("Panel/Mask/Spotlight");
  // A notch moves the room, and on a short window shrinks it.
  for (const Window& window :
       {Window{{540, 1260}, {.top = 120}, false}, Window{{540, 960}, {.top = 60, .bottom = 40}, false}}) {
    Scene::Current().SetScreen(window.pixels, window.safeArea);
    RunFor(1);
    const Vec2 hole = Camera::MainWorldToCanvas().Point(Game().InputCtrl().TargetHole()->Position());
    EXPECT_LT(Distance(spotlight.Position(), hole), 1) << Named(window);
  }
}

}  // namespace
}  // namespace qf::screens
