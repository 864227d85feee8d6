/*
 * Finds screws for a set of plates by repeated randomised greedy search. The Planner gathers the
 * possible spots once; each Attempt then serves the plate with the fewest open spots, takes its
 * best-scoring spot and closes the spots too near to it, until every plate has two screws or
 * balances on one. LayOutScrews keeps the tidiest of the successful attempts, or names the plate
 * that failed most often. Sets of plates are bit masks, with bit i standing for plate i.
 */
#include "levels/drawing/screw_layout.h"

#include <bit>
#include <limits>
#include <optional>

#include "engine/physics/outline.h"
#include "levels/wall.h"

namespace qf::levels {
namespace {

constexpr float kGridStep = 0.125f;
constexpr int kAttempts = 10;
/// How far beside the centre of mass a single screw may be.
constexpr float kBalance = 0.004f;
/// A plate of a smaller radius looks right on one screw.
constexpr float kSoloRadius = 1.2f;

// What makes a spot attractive, in units of "at the far end of a plate that needs a screw".
constexpr float kJointMerit = 0.5f;
constexpr float kAxisMerit = 0.15f;
constexpr float kMirrorMerit = 1.0f;
constexpr float kSoloMerit = 1.5f;
constexpr float kHoldMerit = 0.35f;
// Taken off for each plate under the spot that is already held.
constexpr float kSurplusCost = 0.2f;
// For spots near x = 0 but not on it: a twin at the opposite x would lie closer than kHoleSpacing.
constexpr float kNearAxisCost = 0.5f;
constexpr float kWhim = 0.3f;
/// Spots lose merit as they come closer to an edge than this.
constexpr float kRoomyMargin = 0.5f;
constexpr float kCrampedCost = 3;

// The merit holds what is the same in every attempt; Score adds what depends on the screws placed
// so far.
struct Candidate : ScrewSpot {
  float merit = 0;
};

float Radius(const Plate& plate) {
  float radius = 0;
  for (const Vec2 point : plate.contour.Points()) radius = std::max(radius, Distance(point, plate.contour.Centroid()));
  return radius;
}

// The screw must sit straight above the centre of mass, or on it, so that the plate hangs without
// turning.
bool Balances(const Plate& plate, Vec2 screw) {
  const Vec2 offset = screw - plate.contour.Centroid();
  return std::abs(offset.x) < kBalance && offset.y > -kBalance;
}

bool HasMirrorImage(std::span<const ScrewSpot> screws, Vec2 point) {
  return std::ranges::any_of(screws, [&](const ScrewSpot& s) { return Distance(s.position, Mirrored(point)) < 0.02f; });
}

// Solves for the share of the way along a's line. For a from (0, 0) to (4, 0) and b from (1, -1)
// to (1, 1) it is 2 / 8, giving (1, 0). Nearly parallel lines are turned away before the division.
std::optional<Vec2> Crossing(const Plate& a, const Plate& b) {
  const Vec2 first = a.screwPoints[1] - a.screwPoints[0];
  const Vec2 second = b.screwPoints[1] - b.screwPoints[0];
  if (std::abs(Cross(first, second)) < 0.1f) return std::nullopt;
  const float share = Cross(b.screwPoints[0] - a.screwPoints[0], second) / Cross(first, second);
  if (share < 0 || share > 1) return std::nullopt;
  return a.screwPoints[0] + first * share;
}

// Holds only a view of the plates, which must outlive it. Attempt changes no member, so one
// Planner serves all attempts.
class Planner {
 public:
  explicit Planner(std::span<const Plate> plates) : plates_(plates) {
    for (const Plate& plate : plates) radii_.push_back(Radius(plate));
    for (const Plate& plate : plates) OfferSpotsOf(plate);
    OfferGrid();
    // Has to follow all the offers, since it filters the finished list.
    for (int i = 0; i < Count(); ++i) KeepBalancedIfTiny(i);
  }

  ScrewLayout Attempt(Random& random) const {
    std::vector<Candidate> open = candidates_;
    std::vector<std::vector<Vec2>> holds(plates_.size());
    // Sets the lowest Count() bits: for three plates, 8 - 1 = 7.
    PlateSet waiting = Only(Count()) - 1;
    ScrewLayout layout;
    while (waiting != 0) {
      const int plate = MostConstrained(open, waiting);
      const Candidate* best = nullptr;
      float bestScore = std::numeric_limits<float>::lowest();
      // Drawn anew for each pick, this favours higher or lower spots on the plate and makes the
      // attempts differ.
      const float lean = random.Range(-kWhim, kWhim);
      for (const Candidate& spot : open) {
        if (!(spot.plates & Only(plate))) continue;
        const float score = Score(spot, holds, waiting) +
                            lean * (spot.position.y - plates_[plate].position.y) / radii_[plate] +
                            (HasMirrorImage(layout.screws, spot.position) ? kMirrorMerit : 0);
        if (score <= bestScore) continue;
        best = &spot;
        bestScore = score;
      }
      if (!best) {
        // With no spot left, a single screw will do if the plate balances on it, even when the
        // plate is too large for IsSolo.
        if (holds[plate].empty() || !Balances(plates_[plate], holds[plate][0])) return {.loosePlate = plate};
        waiting &= ~Only(plate);
        continue;
      }
      // Copied, because `best` points into `open`, which the erase below rearranges.
      const ScrewSpot screw = layout.screws.emplace_back(*best);
      for (int i = 0; i < Count(); ++i) {
        if (!(screw.plates & Only(i))) continue;
        holds[i].push_back(screw.position);
        if (holds[i].size() > 1 || IsSolo(i, screw.position)) waiting &= ~Only(i);
      }
      // This also removes the chosen spot itself, so every pass shortens either `open` or
      // `waiting`, or returns.
      std::erase_if(open,
                    [&](const Candidate& spot) { return Distance(spot.position, screw.position) < kHoleSpacing; });
    }
    return layout;
  }

 private:
  int Count() const { return static_cast<int>(plates_.size()); }

  bool IsSolo(int plate, Vec2 screw) const { return radii_[plate] < kSoloRadius && Balances(plates_[plate], screw); }

  // Drops points outside the hole area, on no plate, or too close to a plate's edge on either
  // side. A point may be offered twice with different merits; the better one wins in Attempt and
  // the spacing rule removes the other.
  void Offer(Vec2 point, float merit) {
    point = {std::round(point.x * 1000) / 1000, std::round(point.y * 1000) / 1000};
    if (!kHoleArea.Contains(point)) return;
    Candidate spot{{point}, merit};
    float margin = kRoomyMargin;
    for (int i = 0; i < Count(); ++i) {
      if (!Grown(plates_[i].contour.Bounds(), kRoomyMargin).Contains(point)) continue;
      const float depth = plates_[i].contour.Depth(point);
      if (std::abs(depth) < kScrewMargin) return;
      if (depth > 0) spot.plates |= Only(i);
      margin = std::min(margin, std::abs(depth));
    }
    // An edge 0.3 away costs 3 * (0.5 - 0.3) = 0.6.
    spot.merit -= kCrampedCost * (kRoomyMargin - margin);
    if (std::abs(point.x) < kHoleSpacing / 2) spot.merit += std::abs(point.x) < kBalance ? kAxisMerit : -kNearAxisCost;
    if (spot.plates != 0) candidates_.push_back(spot);
  }

  void OfferSpotsOf(const Plate& plate) {
    for (const Vec2 point : plate.screwPoints) Offer(point, kJointMerit);
    Offer(plate.contour.Centroid(), kJointMerit);
    // Spots straight above the centre let a small plate hang on one screw. The grid would seldom
    // meet the 0.004 of kBalance, whereas the rounding in Offer moves a point by at most 0.0005
    // each way.
    for (float rise = kGridStep; rise < kSoloRadius; rise += kGridStep)
      Offer(plate.contour.Centroid() + Vec2{0, rise}, 0);
    if (!plate.isBar) return;
    const Vec2 from = plate.screwPoints[0], to = plate.screwPoints[1];
    const int steps = static_cast<int>(Distance(from, to) / kGridStep + 0.3f);
    for (int i = 1; i < steps; ++i) Offer(Lerp(from, to, static_cast<float>(i) / steps), kAxisMerit);
    for (const Plate& other : plates_) {
      // Comparing addresses within the span handles each pair of bars once.
      if (&other <= &plate || !other.isBar) continue;
      if (const auto crossing = Crossing(plate, other)) Offer(*crossing, kJointMerit);
    }
  }

  void OfferGrid() {
    const int columns = static_cast<int>(kHoleArea.max.x / kGridStep);
    for (float y = kHoleArea.min.y; y < kStage.max.y; y += kGridStep) {
      // Columns are counted out from x = 0, so each grid point has a twin at the opposite x.
      for (int column = -columns; column <= columns; ++column) Offer({column * kGridStep, y}, 0);
    }
  }

  /// A plate with no room for two screws must get its one in the right place, whichever plate asks for it.
  void KeepBalancedIfTiny(int plate) {
    std::vector<Vec2> spots;
    for (const Candidate& spot : candidates_) {
      if (spot.plates & Only(plate)) spots.push_back(spot.position);
    }
    if (spots.empty()) return;
    const auto farthestFrom = [&](Vec2 from) {
      return std::ranges::max(spots, {}, [&](Vec2 p) { return Distance(p, from); });
    };
    // Going to the farthest spot, and from there to the farthest again, estimates how widely the
    // spots are spread.
    const Vec2 end = farthestFrom(spots[0]);
    if (Distance(end, farthestFrom(end)) >= kHoleSpacing) return;
    std::erase_if(candidates_, [&](const Candidate& spot) {
      return spot.plates & Only(plate) && !Balances(plates_[plate], spot.position);
    });
  }

  int MostConstrained(std::span<const Candidate> open, PlateSet waiting) const {
    // Plates that are not waiting keep the maximum and are not picked while `waiting` has a bit
    // set. A plate without spots counts 0 and comes first, so a hopeless attempt ends early.
    std::vector<int> counts(plates_.size(), std::numeric_limits<int>::max());
    for (PlateSet rest = waiting; rest != 0; rest &= rest - 1) counts[std::countr_zero(rest)] = 0;
    for (const Candidate& spot : open) {
      for (PlateSet rest = spot.plates & waiting; rest != 0; rest &= rest - 1) ++counts[std::countr_zero(rest)];
    }
    return static_cast<int>(std::ranges::min_element(counts) - counts.begin());
  }

  float Score(const Candidate& spot, const std::vector<std::vector<Vec2>>& holds, PlateSet waiting) const {
    float score = spot.merit - kSurplusCost * std::popcount(spot.plates & ~waiting);
    // The gains of all waiting plates add up, which favours joints. A first screw at the rim gives
    // 0.35 + 1, a second one opposite it the same, and a solo screw at the centre 1.5.
    for (PlateSet rest = spot.plates & waiting; rest != 0; rest &= rest - 1) {
      const int i = std::countr_zero(rest);
      const float offCentre = Distance(spot.position, plates_[i].contour.Centroid()) / radii_[i];
      if (!holds[i].empty()) {
        score += kHoldMerit + Distance(spot.position, holds[i][0]) / (2 * radii_[i]);
      } else {
        score += IsSolo(i, spot.position) ? kSoloMerit - offCentre : kHoldMerit + offCentre;
      }
    }
    return score;
  }

  std::span<const Plate> plates_;
  std::vector<float> radii_;
  std::vector<Candidate> candidates_;
};

/// Fewer screws are better, and a screw without a mirror image counts for more.
float Untidiness(const ScrewLayout& layout) {
  float untidiness = 0;
  // Three screws without twins cost 3.9 and still beat two mirrored pairs at 4.
  for (const ScrewSpot& screw : layout.screws) untidiness += HasMirrorImage(layout.screws, screw.position) ? 1 : 1.3f;
  return untidiness;
}

}  // namespace

ScrewLayout LayOutScrews(std::span<const Plate> plates, Random& random) {
  const Planner planner(plates);
  std::optional<ScrewLayout> best;
  std::vector<int> failures(plates.size());
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    ScrewLayout layout = planner.Attempt(random);
    if (layout.loosePlate >= 0) {
      ++failures[layout.loosePlate];
    } else if (!best || Untidiness(layout) < Untidiness(*best)) {
      best = std::move(layout);
    }
  }
  // The failure counts matter only when no attempt succeeded; on a tie the plate furthest back is
  // named.
  return best ? *best
              : ScrewLayout{.loosePlate = static_cast<int>(std::ranges::max_element(failures) - failures.begin())};
}

}  // namespace qf::levels
