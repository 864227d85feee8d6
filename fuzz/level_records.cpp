// Level records as a damaged download or a careless edit may leave them: read, checked, and, where the game would
// build them, built and played for a few moves under the game's own rules.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/engine.h"
#include "gameplay/board/board_sandbox.h"
#include "gameplay/board/data/level_model.h"
#include "record_rules.h"

using namespace qf;

namespace {

constexpr int kMaxMoves = 6;
// Seconds a board may take to come to rest after a move; a fuzzed board need not ever rest.
constexpr float kSettleLimit = 2;

void Play(const gameplay::Step& step, fuzz::Input moves) {
  gameplay::BoardSandbox sandbox;
  if (!sandbox.Load(step)) return;
  sandbox.Settle(kSettleLimit);
  const int holes = sandbox.HoleCount();
  for (int move = 0; move < kMaxMoves && holes > 0 && !sandbox.IsWon() && !sandbox.IsLost(); ++move) {
    const int from = (moves.choice + move * 7) % holes;
    const int to = (moves.choice / 3 + move * 11) % holes;
    if (sandbox.Move(from, to)) sandbox.Settle(kSettleLimit);
    if (move % 3 == 2) sandbox.Undo();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Engine engine;
  const fuzz::Input input(data, size);
  gameplay::LevelGameModel level;
  fuzz::CheckReading(input.text, level);
  for (const gameplay::Step* step : {&level.step1, &level.step2}) {
    if (step->CanBeBuilt()) Play(*step, input);
  }
  return 0;
}
