/*
 * Plays boards in one sandbox table to learn whether they hold still, whether a solution is robust
 * and how easily they are won. Every question loads the step anew, so nothing carries over from
 * the game before, and a caller's Random moves on with each improvised game. Harden is the one
 * that changes a solution, by repeating Try and making moves patient after each failure.
 */
#include "levels/proof/prover.h"

#include <algorithm>

#include "gameplay/board/hole.h"
#include "gameplay/board/iron.h"
#include "gameplay/board/items/bombs.h"
#include "gameplay/board/level.h"

namespace qf::levels {
namespace {

using gameplay::Step;

constexpr int kTrials = 6;
constexpr int kMaxMends = 8;
constexpr int kGamesPerBurn = 12;
constexpr float kHair = 0.0001f;

constexpr float kWatchSeconds = 1.5f;
constexpr float kStillDistance = 0.03f;
constexpr float kStillDegrees = 2;

/// Makes those moves patient that were made while the plates to blame were moving; false when there are none.
bool MakePatient(Solution& solution, const Replayed& failure, PlateSet blamed, int limit) {
  int made = 0;
  // Goes back from the last move made, since those nearest the failure are the likeliest cause.
  // Moves that are patient already do not count towards the limit.
  for (int i = static_cast<int>(failure.moving.size()) - 1; i >= 0 && made < limit; --i) {
    if (failure.moving[i] & blamed && !std::exchange(solution[i].isPatient, true)) ++made;
  }
  return made > 0;
}

}  // namespace

bool Prover::StandsStill(const Step& step) {
  table_.Load(step);
  table_.Wait(kWatchSeconds);
  for (std::size_t i = 0; i < step.ironModes.size(); ++i) {
    const gameplay::TransModel& stored = step.ironModes[i].transModel;
    const Node& plate = table_.Board().Irons()[i]->GetNode();
    if (Distance(plate.Position(), stored.position.XY()) > kStillDistance) return false;
    // The remainder takes whole turns out: 359 against 0 degrees is a difference of -1, not 359.
    if (std::abs(std::remainder(plate.Rotation() - stored.rotation.z, 360.f)) > kStillDegrees) return false;
  }
  return true;
}

Trial Prover::Try(const Step& step, const Solution& solution, int number) {
  // The number is the seed, so a trial can be repeated exactly with the same shifts and delays.
  Random random(number);
  Step shifted = step;
  for (gameplay::IronModel& plate : shifted.ironModes) plate.transModel.position.x += random.Range(-kHair, kHair);
  table_.Load(shifted);
  Trial trial{Replay(table_, solution, number % 2 == 0 ? kQuickPace : kSlowPace, random)};
  trial.seconds = table_.Seconds();
  trial.reachedItems = std::ranges::none_of(table_.Board().ListHole(), [](auto& hole) { return hole->HasLock(); });
  for (std::size_t i = 0; i < step.itemBoomModels.size(); ++i) {
    const gameplay::ItemBomb& bomb = *table_.Board().Bombs()[i];
    trial.bombCounts.push_back(step.itemBoomModels[i].valueAlive - bomb.Value());
    if (bomb.BombType() == gameplay::ItemBombType::Timer && !bomb.IsDisabled()) trial.reachedItems = false;
  }
  return trial;
}

std::optional<Solution> Prover::Attempt(const Step& step, Random& random, const Solution& opening) {
  table_.Load(step);
  return Improvise(table_, random, opening);
}

std::optional<Solution> Prover::Harden(const Step& step, Solution solution, int maxPatientMoves) {
  int mends = 0;
  // The trials must pass in a row. After a failure the same number is tried again first: if trial
  // 3 fails and is mended, then 3, 4, 5, 0, 1 and 2 must all be won.
  for (int number = 0, passed = 0; passed < kTrials;) {
    const Trial trial = Try(step, solution, number);
    if (trial.isWon) {
      if (!trial.reachedItems) return std::nullopt;
      ++passed;
      number = (number + 1) % kTrials;
      continue;
    }
    passed = 0;
    const bool isMended =
        MakePatient(solution, trial, trial.inTheWay, 3) || MakePatient(solution, trial, ~PlateSet{}, 2);
    if (!isMended || ++mends > kMaxMends) return std::nullopt;
    if (std::ranges::count_if(solution, &Move::isPatient) > maxPatientMoves) return std::nullopt;
  }
  return solution;
}

bool Prover::SurvivesBurns(const Step& step, const Solution& solution, Random& random) {
  table_.Load(step);
  // Ids are kept because the board is loaded again for each game, and the plate has to be found
  // anew in it.
  std::vector<int> topIds;
  for (const Handle<gameplay::Iron>& plate : table_.Board().SetTopIrons()) topIds.push_back(plate->Id());
  return std::ranges::all_of(topIds, [&](int id) {
    for (int game = 0; game < kGamesPerBurn; ++game) {
      table_.Load(step);
      gameplay::Level& board = table_.Board();
      board.OnRemoveIron(**std::ranges::find(board.Irons(), id, [](auto& plate) { return plate->Id(); }));
      // Games 0, 3, 6 and 9 open with the solution, the others are free. One win is enough for the
      // plate.
      if (Improvise(table_, random, game % 3 == 0 ? solution : Solution{})) return true;
    }
    return false;
  });
}

int Prover::RandomWinPercent(const Step& step, float seconds, int games, Random& random) {
  int wins = 0;
  for (int game = 0; game < games; ++game) {
    table_.Load(step);
    wins += PlayAtRandom(table_, seconds, random);
  }
  // Rounds down, so 2 wins in 3 games give 66. The number of games must not be 0.
  return 100 * wins / games;
}

}  // namespace qf::levels
