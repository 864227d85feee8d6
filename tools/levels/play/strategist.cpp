/*
 * Plays a board by scoring every possible screw move in units of one clear hole and taking the
 * best. Choose first follows the hint given at construction; when that is used up or broken, it
 * adds a plate's merit to that of lifting one of its holders, less the cost of the parking hole.
 * The scored moves since a plate last left are kept in recent_, which limits patience and makes
 * repeats dearer. The chosen plate stays in goal_ and is favoured at the next call.
 */
#include "levels/play/strategist.h"

#include <algorithm>
#include <limits>

#include "foundation/collections/lists.h"

namespace qf::levels {
namespace {

/// Moves without a plate leaving, after which a game is given up.
constexpr int kPatience = 22;
/// Half a screw: what a falling plate must pass by.
constexpr float kBerth = 0.3f;
/// That a plate which begins to swing uncovers a hole.
constexpr float kSwingChance = 0.55f;

// Merits and costs are in units of one clear hole.
constexpr float kWhim = 0.9f;
constexpr float kNoise = 0.25f;
constexpr float kLoyalty = 1.2f;
constexpr float kLooseMerit = 0.8f;
constexpr float kScrewCost = 0.3f;
constexpr float kShortageCost = 2;
constexpr float kStuckScrewCost = 4;
constexpr float kIdleObstacleCost = 0.15f;
constexpr float kPinnedObstacleCost = 0.7f;
constexpr float kRepeatCost = 1.3f;
constexpr float kPinningCost = 2.2f;
constexpr float kInOwnWayCost = 1.8f;
constexpr float kInLaterWayCost = 0.06f;
constexpr float kHeightMerit = 0.03f;

bool IsInWayOf(const BoardView::Plate& plate, Vec2 point) {
  return !plate.isGone && point.x > plate.bounds.min.x - kBerth && point.x < plate.bounds.max.x + kBerth &&
         point.y < plate.bounds.Center().y;
}

/// The screws to take away for the plate to come down.
const std::vector<int>& Holders(const BoardView::Plate& plate) { return plate.IsLoose() ? plate.props : plate.pins; }

// A two-pin plate that loses one pin gives 0.55, and 1 when it loses both; a three-pin plate that
// loses one gives 0. The first test is needed for a plate already hanging on a single pin: if that
// pin stays, nothing changes and the chance must be 0.
float ChanceToUncover(const BoardView::Plate& plate, const std::vector<int>& taken) {
  const auto kept = std::ranges::count_if(Holders(plate), [&](int hole) { return !Contains(taken, hole); });
  if (kept == std::ssize(Holders(plate))) return 0;
  return kept == 0 ? 1 : kept == 1 ? kSwingChance : 0;
}

/// How many holes should come clear when these screws are taken away.
float HolesGained(const BoardView& view, const std::vector<int>& taken) {
  float gained = 0;
  for (int i = 0; i < std::ssize(view.holes); ++i) {
    const BoardView::Hole& hole = view.holes[i];
    // An open hole counts only if a plate covers it now, and a hole that is not open only if its
    // screw is among those taken.
    if (hole.isOpen ? hole.under == 0 : !Contains(taken, i)) continue;
    float chance = 1;
    // Each plate over the hole has to move off, so the chances multiply: two plates at 0.55 give
    // about 0.30.
    ForEachPlate(hole.under, [&](int plate) { chance *= ChanceToUncover(view.plates[plate], taken); });
    gained += chance;
  }
  return gained;
}

}  // namespace

Strategist::Strategist(Random& random, Solution hint) : random_(random), hint_(std::move(hint)) {
  for (float& whim : whims_) whim = random.Range(-kWhim, kWhim);
}

std::optional<Move> Strategist::Choose(const BoardView& view) {
  // Both the patience and the repeat costs start afresh whenever the number of plates has changed.
  if (std::exchange(platesLeft_, view.platesLeft) != view.platesLeft) recent_.clear();
  if (const auto hinted = NextHinted(view)) return hinted;
  // Hinted moves are not stored in recent_, so they use up no patience.
  if (std::ssize(recent_) >= kPatience) return std::nullopt;

  std::optional<Move> best;
  float bestMerit = std::numeric_limits<float>::lowest();
  int bestPlate = -1;
  for (int plate = 0; plate < std::ssize(view.plates); ++plate) {
    if (view.plates[plate].isGone) continue;
    const float plateMerit = PlateMerit(view, plate) + random_.Range(-kNoise, kNoise);
    for (const int from : Holders(view.plates[plate])) {
      if (!view.holes[from].canLift) continue;
      const float screwMerit = ScrewMerit(view, plate, from) + random_.Range(-kNoise, kNoise);
      for (int to = 0; to < std::ssize(view.holes); ++to) {
        if (!view.holes[to].isFree) continue;
        const float merit = plateMerit + screwMerit - ParkingCost(view, plate, from, to) + random_.Range(0.f, kNoise);
        if (merit <= bestMerit) continue;
        best = Move{from, to, view.holes[to].under != 0};
        bestMerit = merit;
        bestPlate = plate;
      }
    }
  }
  goal_ = bestPlate;
  if (best) recent_.push_back(*best);
  return best;
}

// The hint is dropped at its first move that cannot be made.
std::optional<Move> Strategist::NextHinted(const BoardView& view) {
  if (hint_.empty()) return std::nullopt;
  const Move move = hint_.front();
  hint_.erase(hint_.begin());
  if (std::max(move.from, move.to) < std::ssize(view.holes) && view.holes[move.from].canLift) {
    const BoardView::Hole& target = view.holes[move.to];
    // The hint's own flag decides how strictly the target is tested, but the returned move is
    // flagged by what lies over the hole now.
    if (move.pins ? target.isFree : target.IsClear()) return Move{move.from, move.to, target.under != 0};
  }
  hint_.clear();
  return std::nullopt;
}

float Strategist::PlateMerit(const BoardView& view, int index) const {
  const BoardView::Plate& plate = view.plates[index];
  const std::vector<int>& holders = Holders(plate);
  const int needed = static_cast<int>(holders.size());
  // Each holder taken needs a hole to go to, hence the 1 in its price. A two-pin plate that clears
  // both of its holes scores 2 - 2 * 1.3 = -0.6 before the whim.
  float merit = HolesGained(view, holders) - needed * (1 + kScrewCost) + whims_[index];
  if (index == goal_) merit += kLoyalty;
  if (plate.IsLoose()) {
    merit += kLooseMerit;
  } else {
    // On its last screw it swings, which may give back one hole.
    merit -= kShortageCost * std::max(0.f, needed - view.clearHoles - kSwingChance);
  }
  for (int i = 0; i < std::ssize(view.holes); ++i) {
    const BoardView::Hole& hole = view.holes[i];
    if (Contains(holders, i)) {
      if (!hole.canLift) merit -= kStuckScrewCost;
    } else if (hole.hasScrew && IsInWayOf(plate, hole.position)) {
      merit -= hole.under != 0 ? kPinnedObstacleCost : kIdleObstacleCost;
    }
  }
  return merit;
}

float Strategist::ScrewMerit(const BoardView& view, int index, int hole) const {
  const BoardView::Plate& plate = view.plates[index];
  const Vec2 offset = view.holes[hole].position - plate.bounds.Center();
  float merit = -kRepeatCost * TimesMoved(&Move::from, hole) + HolesGained(view, {hole}) / 2;
  if (plate.IsLoose()) return merit - (offset.y > 0 ? 1 : 0);
  // A plate on its upper screw hardly swings: good for a calm board, bad when the hole is needed back.
  return merit + kNoise * std::clamp(offset.y, -1.f, 1.f) * (view.clearHoles < std::ssize(plate.pins) ? 2 : -1);
}

float Strategist::ParkingCost(const BoardView& view, int goal, int from, int to) const {
  const BoardView::Hole& hole = view.holes[to];
  float cost = kRepeatCost / 2 * TimesMoved(&Move::to, to) - kHeightMerit * hole.position.y;
  // Pinning the very plate that is to come down costs 6.6 instead of 2.2, since it gains a holder.
  if (hole.under != 0) cost += kPinningCost * (hole.under & Only(goal) ? 3 : 1);
  for (int i = 0; i < std::ssize(view.plates); ++i) {
    const BoardView::Plate& plate = view.plates[i];
    if (!IsInWayOf(plate, hole.position)) continue;
    // A plate with two pins or fewer is left with at most one when this screw goes, so it counts
    // as coming down too.
    const bool comesDown = i == goal || plate.IsLoose() || (plate.pins.size() <= 2 && Contains(plate.pins, from));
    cost += comesDown ? kInOwnWayCost : kInLaterWayCost * plate.bounds.Size().x;
  }
  return cost;
}

int Strategist::TimesMoved(int Move::*end, int hole) const {
  return static_cast<int>(std::ranges::count(recent_, hole, end));
}

}  // namespace qf::levels
