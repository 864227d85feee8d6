// The commands that play a board to its end.
#include <fmt/core.h>
#include <sys/mman.h>

#include <cstring>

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
  void Tap(int hole) override { TapHole(driver_, HoleAt(hole)); }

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

/// The first failure of a rehearsal, which runs in a process of its own and would take its reason with it: a touch
/// that the board would not hear, say, which otherwise shows only as no way found.
class RehearsalNote {
 public:
  RehearsalNote()
      : text_(static_cast<char*>(mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
    if (text_ == MAP_FAILED) text_ = nullptr;
  }
  ~RehearsalNote() {
    if (text_) munmap(text_, kSize);
  }
  RehearsalNote(const RehearsalNote&) = delete;
  RehearsalNote& operator=(const RehearsalNote&) = delete;

  void Keep(const char* reason) {
    if (text_ && !text_[0]) std::strncpy(text_, reason, kSize - 1);
  }
  std::string Text() const { return text_ ? text_ : ""; }

 private:
  static constexpr std::size_t kSize = 4096;
  char* text_;
};

/// Game 0 replays the stored solution. The others are a search, for when a burn, a booster or the script has changed
/// the board. Each is rehearsed first, and the one that won is then played in earnest.
void Solve(Driver& driver, int games) {
  AwaitBoard(driver);
  const levels::Solution stored = StoredSolution();
  Game().InputCtrl().ReleaseFocusScrew();
  RehearsalNote note;
  for (int game = 0; game < games; ++game) {
    const auto play = [&] {
      try {
        GameTable table(driver);
        Random random(game);
        if (game == 0) return levels::Replay(table, stored, levels::kQuickPace, random).isWon;
        return levels::Improvise(table, random, game % 4 == 1 ? stored : levels::Solution{}).has_value();
      } catch (const Failure& failure) {
        note.Keep(failure.what());
        throw;
      }
    };
    if (!levels::Rehearse(play)) continue;
    if (!play()) throw Failure("the game went otherwise than its rehearsal");
    return;
  }
  if (const std::string reason = note.Text(); !reason.empty()) throw Failure(reason);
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
