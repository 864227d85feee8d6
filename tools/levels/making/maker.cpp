/*
 * Turns motifs into finished boards by drawing, testing and throwing away. Make draws pictures and
 * hands those of the right size that copy no taken board to Complete, which furnishes them with
 * more and more spare holes until a solution is found, then sets the bombs and measures how often
 * random play wins. Prove runs the same solving and measuring on a board that exists already. One
 * random generator feeds the drawing and the games, so a changed order of calls changes the boards
 * that a seed gives.
 */
#include "levels/making/maker.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>

#include "levels/making/furnisher.h"
#include "levels/proof/validation.h"

namespace qf::levels {
namespace {

using gameplay::Step;

/// For each motif: how many pictures are drawn at most, and how many of those are played.
constexpr int kDrawings = 60;
constexpr int kPlayedDrawings = 8;
constexpr int kMinSpares = 2;
/// A board that a strategist does not win in this many games would be cruel.
constexpr int kGames = 24;
constexpr int kEnoughSolutions = 5;
/// A solution may wait for the plates to rest before one move in this many.
constexpr int kMovesPerPatientMove = 10;
/// Games of a random player, to measure a step whose recipe bounds the wins, and one whose recipe does not.
constexpr int kBoundedRandomGames = 80;
constexpr int kRandomGames = 10;
/// A board may have a quarter fewer plates than asked, up to this many.
constexpr int kMaxPlateMiss = 6;

// What a bomb allows, as a multiple of the solution's use and a constant on top.
constexpr float kTimerFactor = 1.8f;
constexpr int kTimerBonus = 20;
constexpr int kTimerGrain = 5;
constexpr float kMovesFactor = 1.4f;
constexpr int kMovesBonus = 4;

// Asked for 12 plates, it takes 9 to 13, as a quarter of 12 is 3. Asked for 40, it takes 34 to 41,
// as the miss stops at 6.
bool IsRightSize(const Picture& picture, const Recipe& recipe) {
  const int plates = static_cast<int>(picture.plates.size());
  return plates >= recipe.plates - std::min(kMaxPlateMiss, recipe.plates / 4) && plates <= recipe.plates + 1;
}

}  // namespace

Maker::Maker(const MotifBook& book, Taken taken, std::uint64_t seed)
    : book_(book), taken_(std::move(taken)), random_(seed) {}

MadeBoard Maker::Make(const Recipe& recipe, std::span<const Motif* const> motifs) {
  for (const Motif* motif : motifs) {
    // Both counts start afresh for each motif. A picture that is refused before Complete uses up a
    // drawing but not a play.
    for (int drawing = 0, played = 0; drawing < kDrawings && played < kPlayedDrawings; ++drawing) {
      const std::optional<Picture> picture = Compose(book_, *motif, recipe.plates, random_);
      if (!picture) {
        ++refusals_["not drawn"];
        continue;
      }
      if (!IsRightSize(*picture, recipe) || taken_.IsCopied(picture->ToStep())) {
        ++refusals_[IsRightSize(*picture, recipe) ? "a repeat" : "the wrong size"];
        continue;
      }
      ++played;
      if (std::optional<MadeBoard> board = Complete(*picture, recipe)) {
        taken_.Add(board->step);
        board->notes.motif = motif->name;
        return *board;
      }
    }
  }
  std::vector<std::string_view> features;
  if (recipe.features.empty()) features.emplace_back("no features");
  for (const Feature feature : recipe.features)
    features.push_back(std::ranges::find(kFeatures, feature, &FeatureInfo::feature)->name);
  std::vector<std::string> reasons;
  reasons.reserve(refusals_.size());
  for (const auto& [reason, count] : refusals_) reasons.push_back(fmt::format("{} {}", count, reason));
  throw std::runtime_error(fmt::format("level {}: no motif of {} gave a board ({} plates, {}; turned down: {})",
                                       recipe.level, motifs.size(), recipe.plates, fmt::join(features, ", "),
                                       fmt::join(reasons, ", ")));
}

std::optional<MadeBoard> Maker::Complete(const Picture& picture, const Recipe& recipe) {
  // Drawn once, before the loop, so that each number of spares is tried with the same features.
  const std::uint64_t seed = random_.Next();
  // In this loop a Refuse gives the picture up, while a continue tries it again with one more
  // spare hole. Only a board that went unsolved or was lost to a burn gets that further try.
  for (int spares = kMinSpares; spares <= recipe.maxSpares; ++spares) {
    std::optional<Step> step = Furnish(picture, recipe, spares, seed);
    if (!step) return Refuse("no room for the features");
    if (!FindFaults(*step).empty()) return Refuse("a fault");
    if (!prover_.StandsStill(*step)) return Refuse("moving at rest");
    std::optional<Solution> solution = Solve(*step);
    // With a slack of 1, a picture solved at 3 spares is furnished again with 4. The new board
    // needs its own solution, and if none is found the check below goes on to the next number of
    // spares.
    if (solution && recipe.slack > 0) {
      step = Furnish(picture, recipe, spares + recipe.slack, seed);
      if (!step || !FindFaults(*step).empty()) return Refuse("no room for the slack");
      solution = Solve(*step);
    }
    if (!solution) {
      ++refusals_["unsolved with " + std::to_string(spares) + " spares"];
      continue;
    }
    // The solution was found with bombs at their unset count. The fuses have to be in place before
    // the burns and the random games, which play the board as it will be stored.
    SetFuses(*step, *solution);
    if (recipe.isHard && !prover_.SurvivesBurns(*step, *solution, random_)) {
      ++refusals_["lost to a burn"];
      continue;
    }
    const int percent = RandomWinPercent(*step, recipe, *solution);
    if (percent < recipe.minRandomPercent) return Refuse("too hard at random");
    if (percent > recipe.maxRandomPercent) return Refuse("too easy at random");
    return MadeBoard{*step, {.moves = ToText(*solution), .randomWinPercent = percent}};
  }
  return std::nullopt;
}

// Returns the empty value itself, so that a caller can count the reason and give up in one
// statement.
std::nullopt_t Maker::Refuse(const std::string& reason) {
  ++refusals_[reason];
  return std::nullopt;
}

// Leaves the board as it is, bombs included, since the step is only read. The burns are asked of
// hard boards alone, as in Complete.
BoardNotes Maker::Prove(const Step& step, const Recipe& recipe, const Solution& opening) {
  const std::optional<Solution> solution = Solve(step, opening);
  if (!solution || (recipe.isHard && !prover_.SurvivesBurns(step, *solution, random_))) {
    throw std::runtime_error(fmt::format("level {}: no solution was found", recipe.level));
  }
  return {"by hand", ToText(*solution), RandomWinPercent(step, recipe, *solution)};
}

// Gives up after 12 games without a win; once one is won, it plays on to 24 games or 5 solutions.
// The shortest solutions are hardened first, and all of them are tried without waiting before any
// may wait, so a longer solution without waits beats a shorter one that needs them. With waits, 25
// moves may have 2 patient ones.
std::optional<Solution> Maker::Solve(const Step& step, const Solution& opening) {
  std::vector<Solution> found;
  for (int game = 0; game < (found.empty() ? kGames / 2 : kGames) && std::ssize(found) < kEnoughSolutions; ++game) {
    if (auto solution = prover_.Attempt(step, random_, opening)) found.push_back(std::move(*solution));
  }
  std::ranges::stable_sort(found, {}, &Solution::size);
  for (const bool mayWait : {false, true}) {
    for (const Solution& solution : found) {
      const int patientMoves = mayWait ? static_cast<int>(solution.size()) / kMovesPerPatientMove : 0;
      if (auto hardened = prover_.Harden(step, solution, patientMoves)) return hardened;
    }
  }
  return std::nullopt;
}

int Maker::RandomWinPercent(const Step& step, const Recipe& recipe, const Solution& solution) {
  const int seconds = TimeLimit(recipe.isHard, prover_.Try(step, solution, Prover::kSlowTrial).seconds);
  // Without bounds the percentage cannot turn a board down, so 10 games do, each worth 10 points.
  // With bounds it decides, and 80 games bring a single game down to 1.25 points.
  const bool isBounded = recipe.minRandomPercent > 0 || recipe.maxRandomPercent < 100;
  return prover_.RandomWinPercent(step, seconds, isBounded ? kBoundedRandomGames : kRandomGames, random_);
}

// Replays the solution at the slow trial and gives each bomb more than it used there; the trial's
// counts are in the order of the step's bombs. A bomb that counts moves and used 12 gets 16 + 4 =
// 20. A timer that used 33 comes to 59.4, is cut to 55 by the grain, and gets 75 with the bonus.
void Maker::SetFuses(Step& step, const Solution& solution) {
  const Trial trial = prover_.Try(step, solution, Prover::kSlowTrial);
  for (std::size_t i = 0; i < step.itemBoomModels.size(); ++i) {
    gameplay::BombModel& bomb = step.itemBoomModels[i];
    const float used = static_cast<float>(trial.bombCounts[i]);
    bomb.valueAlive = bomb.boomType == gameplay::BombModel::kCountsMoves
                          ? static_cast<int>(used * kMovesFactor) + kMovesBonus
                          : static_cast<int>(used * kTimerFactor / kTimerGrain) * kTimerGrain + kTimerBonus;
  }
}

}  // namespace qf::levels
