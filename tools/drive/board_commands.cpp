// The commands that look at the board and touch it.
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "drive/board.h"
#include "drive/screen.h"
#include "engine/draw/camera.h"
#include "engine/input/hit_test.h"
#include "engine/scene/scene.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/items/bombs.h"
#include "gameplay/board/level.h"
#include "gameplay/board/screw.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/control/level_ctrl.h"
#include "gameplay/input/input_ctrl.h"

namespace qf::drive {

using gameplay::GameManager;
using gameplay::Hole;
using gameplay::Level;

// Null also while there is no game manager, so it can be called at any moment and serves RunUntil
// as a condition. The commands ask for the board again after running frames instead of keeping the
// pointer.
Level* BoardInPlay() {
  const GameManager* game = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
  return game && game->LevelCtrl().State() == gameplay::StepState::Playing ? game->LevelInstance() : nullptr;
}

Vec2 CanvasPointOf(const Hole& hole) { return Camera::MainWorldToCanvas().Point(hole.Position()); }

void TapHole(Driver& driver, const Hole& hole) {
  const Vec2 point = CanvasPointOf(hole);
  // Looked up before the tap; otherwise the touch would go to the node in front while the script
  // carried on as if the hole had been touched.
  if (const Node* hit = HitTest(point)) throw Failure(PathFromElement(*hit) + " would take the touch");
  driver.Tap(point);
}

namespace {

// Holes count from 0, in the order in which "print board" lists them.
const Command kHole("hole", [](Driver& driver, Arguments& arguments) {
  driver.Game();
  const double index = arguments.Number();
  driver.RunUntil(BoardInPlay, "a board");
  const auto& holes = BoardInPlay()->ListHole();
  // With 9 holes, 0 to 8 are accepted. The check comes before the cast, which drops a fraction:
  // 2.7 touches hole 2.
  if (!(index >= 0 && index < static_cast<double>(holes.size()))) {
    throw Failure(fmt::format("the board has {} holes", holes.size()));
  }
  TapHole(driver, *holes[static_cast<std::size_t>(index)]);
});

// Touches each hole that the tutorial's hand points at, until it lets the player go.
const Command kFollow("follow", [](Driver& driver, Arguments&) {
  driver.Game();
  // Null as soon as the board is no longer in play, so the loop below also ends when the step is
  // won or lost.
  const auto target = [] { return BoardInPlay() ? GameManager::Instance()->InputCtrl().TargetHole() : nullptr; };
  driver.RunUntil(target, "a tutorial that points at a hole");
  while (const Hole* hole = target()) {
    driver.RunUntil([] { return BoardInPlay() && BoardInPlay()->IsAtRest(); }, "the board to come to rest");
    TapHole(driver, *hole);
    // Without this wait the next turn could find the same target and touch the hole twice. A
    // target that becomes null ends the wait as well, and then the loop.
    driver.RunUntil([&] { return target() != hole; }, "the tutorial to go on");
  }
});

// Takes the board whatever the state of the step, unlike BoardInPlay, so a board that is won or
// lost can still be described as long as it exists. It runs no frames and fails at once when there
// is no board.
nlohmann::ordered_json DescribeBoard(Driver& driver) {
  driver.Game();
  const GameManager* game = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
  const Level* board = game ? game->LevelInstance() : nullptr;
  if (!board) throw Failure("there is no board");
  auto holes = nlohmann::ordered_json::array();
  for (const Hole* hole : board->ListHole()) {
    // Given in pixels of the screen, not in the canvas units that TapHole works with.
    const Vec2 pixel = Scene::Current().CanvasToPixel(CanvasPointOf(*hole));
    const gameplay::Screw* screw = hole->CurScrew();
    // "usable" depends on what the hole holds: with a screw, whether that screw can be interacted
    // with; without one, whether the hole is free.
    holes.push_back({{"x", std::lround(pixel.x)},
                     {"y", std::lround(pixel.y)},
                     {"screw", screw != nullptr},
                     {"usable", screw ? screw->CanInteractable() : hole->IsFree()}});
  }
  auto bombs = nlohmann::ordered_json::array();
  for (const gameplay::ItemBomb* bomb : board->Bombs()) {
    bombs.push_back({{"value", bomb->Value()}, {"counting", bomb->IsCounting()}});
  }
  return {{"level", game->CurrentLevel()},
          {"step", game->CurrentStep()},
          {"time", game->GetTime()},
          {"plates", board->RemainingIronCount()},
          {"holes", holes},
          {"bombs", bombs}};
}

// Called without an indent, dump puts the whole board on one line.
const Command kPrintBoard("print board",
                          [](Driver& driver, Arguments&) { Driver::Print(DescribeBoard(driver).dump()); });

// Takes a JSON pointer and then a JSON value, as in `expect board /holes/0/screw true`. Asking
// `contains` first makes a path that does not exist an ordinary failure that shows the board.
const Command kExpectBoard("expect board", [](Driver& driver, Arguments& arguments) {
  const nlohmann::ordered_json board = DescribeBoard(driver);
  const nlohmann::ordered_json::json_pointer pointer(arguments.Word());
  if (!board.contains(pointer) || board[pointer] != nlohmann::ordered_json::parse(arguments.Rest())) {
    throw Failure("the board is " + board.dump());
  }
});

}  // namespace
}  // namespace qf::drive
