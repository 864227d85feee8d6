/*
 * Plays a table in three ways: following a given solution, choosing moves with a strategist, or
 * tapping at random. The first two share Make, which carries out one move with its waits, and both
 * let the board come to rest before they judge the end. Sets of plates use the plate's index on
 * the board as the bit.
 */
#include "levels/play/players.h"

#include "engine/physics/rigid_body.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/iron.h"
#include "gameplay/board/level.h"
#include "levels/play/board_view.h"
#include "levels/play/strategist.h"

namespace qf::levels {
namespace {

// Seconds.
constexpr float kBetweenTaps = 0.2f;
constexpr float kUnevenness = 0.15f;
constexpr float kMaxHesitation = 1;
constexpr float kMaxWaitForHole = 5;

constexpr float kHesitationChance = 0.25f;

/// False, with the screw put back, when the move stays impossible.
bool Make(Table& table, const Move& move) {
  if (std::max(move.from, move.to) >= table.HoleCount()) return false;
  if (!table.WaitUntil([&] { return table.CanLift(move.from); }, kMaxWaitForHole)) return false;
  table.Tap(move.from);
  table.Wait(kBetweenTaps);
  const gameplay::Hole& target = table.HoleAt(move.to);
  const auto isReady = [&] { return target.IsFree() && (move.pins || PlatesOver(table.Board(), target) == 0); };
  const bool canGo = table.WaitUntil(isReady, kMaxWaitForHole);
  if (table.IsOver()) return false;
  table.Tap(canGo ? move.to : move.from);
  return canGo && !table.IsLost() && target.CurScrew();
}

template <class Predicate>
PlateSet PlatesLeft(const Table& table, Predicate matches) {
  PlateSet plates = 0;
  const auto& irons = table.Board().Irons();
  for (int i = 0; i < std::ssize(irons); ++i) {
    if (!irons[i]->IsDisable() && matches(*irons[i])) plates |= Only(i);
  }
  return plates;
}

}  // namespace

Replayed Replay(Table& table, const Solution& solution, float pace, Random& random) {
  Replayed result;
  for (const Move& move : solution) {
    const float hesitation = random.Chance(kHesitationChance) ? random.Range(0.f, kMaxHesitation) : 0;
    // Make spends 0.2 seconds between its taps, so that is taken off here. At a pace of 1 the wait
    // is 0.65 to 0.95 seconds, plus up to 1 second for one move in four.
    table.Wait(pace - kBetweenTaps + random.Range(-kUnevenness, kUnevenness) + hesitation);
    if (move.isPatient) table.WaitForRest();
    if (table.IsOver()) break;
    // Recorded before the move, as its taps change what moves, but stored only once it succeeds,
    // so that the entries match the moves made.
    const PlateSet moving = PlatesLeft(table, [](gameplay::Iron& plate) { return plate.Rb().IsMoving(); });
    if (!Make(table, move)) {
      if (!table.IsOver() && move.to < table.HoleCount()) {
        result.inTheWay = PlatesOver(table.Board(), table.HoleAt(move.to));
      }
      break;
    }
    result.moving.push_back(moving);
  }
  table.WaitForRest();
  result.isWon = table.IsWon();
  // Nothing covered the target, or the moves ran out without a win, so the plates that remain are
  // blamed.
  if (!table.IsOver() && result.inTheWay == 0) result.inTheWay = PlatesLeft(table, [](auto&) { return true; });
  return result;
}

std::optional<Solution> Improvise(Table& table, Random& random, const Solution& hint) {
  Strategist strategist(random, hint);
  Solution solution;
  for (table.WaitForRest(); !table.IsOver(); table.WaitForRest()) {
    const std::optional<Move> move = strategist.Choose(BoardView(table));
    if (!move || !Make(table, *move)) break;
    solution.push_back(*move);
  }
  return table.IsWon() ? std::optional(solution) : std::nullopt;
}

bool PlayAtRandom(Table& table, float seconds, Random& random) {
  while (!table.IsOver() && table.Seconds() < seconds) {
    std::vector<int> screws, holes;
    for (int i = 0; i < table.HoleCount(); ++i) {
      if (table.CanLift(i)) screws.push_back(i);
      if (table.HoleAt(i).IsFree()) holes.push_back(i);
    }
    if (!screws.empty() && !holes.empty()) {
      table.Tap(random.Pick(screws));
      // With no legal move, a board in motion may still uncover a hole, but one at rest is given
      // up.
      table.Tap(random.Pick(holes));
    } else if (table.Board().IsAtRest()) {
      break;
    }
    table.Wait(kQuickPace);
  }
  return table.IsWon();
}

}  // namespace qf::levels
