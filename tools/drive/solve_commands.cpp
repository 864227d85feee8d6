// The commands that play a board to its end.
#include <fmt/core.h>

#include "drive/board.h"
#include "drive/screen.h"
#include "gameplay/board/level.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/control/level_ctrl.h"
#include "gameplay/input/input_ctrl.h"
#include "gameplay/modes/game_mode.h"
#include "gameplay/modes/game_mode_ctrl.h"
#include "levels/play/files.h"
#include "levels/play/players.h"
#include "levels/play/processes.h"

namespace qf::drive {
namespace {

using gameplay::GameManager;
using gameplay::StepState;

constexpr int kMaxGames = 300;
/// The button that closes the win streak's offer before a hard step.
constexpr std::string_view kLeaveOffer = "IngameScreen/Continue";
/// The win streak has burnt its plates once the board has been at rest for this long.
constexpr double kQuietSeconds = 1;

GameManager& Game() { return *GameManager::Instance(); }

class GameTable final : public levels::Table {
 public:
  explicit GameTable(Driver& driver) : driver_(driver), board_(BoardInPlay()) {}

  gameplay::Level& Board() const override { return *board_; }
  bool IsLost() const override { return !board_ || Game().LevelCtrl().State() == StepState::Lost; }
  void Tap(int hole) override { driver_.Tap(CanvasPointOf(HoleAt(hole))); }

 private:
  void RunFrame() override { driver_.RunFrame(); }

  Driver& driver_;
  Handle<gameplay::Level> board_;
};

/// Empty for a level that is not the game's own.
levels::Solution StoredSolution() {
  const int level = std::atoi(Game().GameModeCtrl().CurrentGameMode().GetCurrentLevelName().c_str());
  if (!levels::FileExists(levels::LevelNotes::Path(level))) return {};
  const auto notes = levels::LevelNotes::Load(level);
  return levels::ParseSolution((Game().CurrentStep() < 2 ? notes.step1 : notes.step2).moves);
}

bool IsReadyToPlay() {
  return BoardInPlay() && (Game().IsPaused() || (Game().IsCountTime() && BoardInPlay()->IsAtRest()));
}

/// Closes what comes up before a step: adverts, popups and the win streak's offer.
void AwaitBoard(Driver& driver) {
  double quiet = 0;
  const auto isQuiet = [&] {
    const std::vector<Node*> offer = FindVisible(kLeaveOffer);
    const bool isInterrupted = IsInterrupted();
    quiet = !isInterrupted && offer.empty() && IsReadyToPlay() ? quiet + Engine::kFrameTime : 0;
    if (isInterrupted) {
      Execute(driver, "dismiss");
    } else if (!offer.empty() && WhyUntouchable(*offer.front(), Touch::Tap).empty()) {
      Execute(driver, fmt::format("tap {}", kLeaveOffer));
    }
    return quiet >= kQuietSeconds;
  };
  driver.RunUntil(isQuiet, "a board");
}

/// Game 0 replays the stored solution. The others are a search, for when a burn, a booster or the script has changed
/// the board. Each is rehearsed first, and the one that won is then played in earnest.
void Solve(Driver& driver, int games) {
  AwaitBoard(driver);
  const levels::Solution stored = StoredSolution();
  Game().InputCtrl().ReleaseFocusScrew();
  for (int game = 0; game < games; ++game) {
    const auto play = [&] {
      GameTable table(driver);
      Random random(game);
      if (game == 0) return levels::Replay(table, stored, levels::kQuickPace, random).isWon;
      return levels::Improvise(table, random, game % 4 == 1 ? stored : levels::Solution{}).has_value();
    };
    if (!levels::Rehearse(play)) continue;
    if (!play()) throw Failure("the game went otherwise than its rehearsal");
    return;
  }
  throw Failure(
      fmt::format("no way was found to win step {} of level {}", Game().CurrentStep(), Game().CurrentLevel()));
}

int ReadGames(Arguments& arguments) { return arguments.Accept("stored") ? 1 : kMaxGames; }

const Command kSolve("solve", [](Driver& driver, Arguments& arguments) { Solve(driver, ReadGames(arguments)); });

const Command kWin("win", [](Driver& driver, Arguments& arguments) {
  const int games = ReadGames(arguments);
  do {
    Solve(driver, games);
  } while (Game().CurrentStep() < 2);
  const bool isDaily = Game().CurrentGameModeType() == GameModeType::DailyChallenge;
  Execute(driver, isDaily ? "until ProgressionsPopup" : "until CongratsScreen");
});

}  // namespace
}  // namespace qf::drive
