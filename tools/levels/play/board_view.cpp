/*
 * Takes a snapshot of a table for a player to reason about: the state of the holes, the plates
 * over each, and the screws that hold or prop each plate. The holes are gathered first, because
 * the pass over the plates then marks them. A plate keeps its index on the board, which is also
 * its bit in a PlateSet, so a board may have at most 64 plates.
 */
#include "levels/play/board_view.h"

#include "engine/physics/collider.h"
#include "foundation/collections/lists.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/hole.h"
#include "gameplay/board/iron.h"
#include "gameplay/board/level.h"

namespace qf::levels {
namespace {

using gameplay::kHoleRadius;

/// A plate that comes this close to a screw's centre leans on it.
constexpr float kTouchRadius = kHoleRadius + 0.09f;
constexpr int kTouchPoints = 24;

// A cheap test before the exact ones. Its margin is wider than a hole's radius, so it turns away
// no plate that covers the hole.
bool IsNear(const Rect& bounds, Vec2 point) {
  const Vec2 margin{kTouchRadius, kTouchRadius};
  return Rect{bounds.min - margin, bounds.max + margin}.Contains(point);
}

// Probes a ring around the screw at 24 points, 15 degrees apart.
bool Touches(const Collider& plate, Vec2 screw) {
  for (int i = 0; i < kTouchPoints; ++i) {
    if (plate.Contains(screw + Rotated({kTouchRadius, 0}, 360.0f * i / kTouchPoints))) return true;
  }
  return false;
}

bool Covers(const Collider& plate, Vec2 hole) {
  return gameplay::GetCollisionStatus(plate, hole, kHoleRadius) != gameplay::CollisionStatus::None;
}

}  // namespace

BoardView::BoardView(const Table& table) {
  for (int i = 0; i < table.HoleCount(); ++i) {
    const gameplay::Hole& hole = table.HoleAt(i);
    holes.push_back({.position = hole.Position(),
                     .hasScrew = hole.CurScrew() != nullptr,
                     .canLift = table.CanLift(i),
                     .isOpen = !hole.CurScrew() && !hole.IsAds() && !hole.HasLock(),
                     .isFree = hole.IsFree()});
  }
  for (const Handle<gameplay::Iron>& iron : table.Board().Irons()) {
    const PlateSet self = Only(static_cast<int>(plates.size()));
    // A plate that is gone still gets an entry, or the later plates would shift to other indices
    // and bits.
    Plate& plate = plates.emplace_back(Plate{.isGone = iron->IsDisable()});
    if (plate.isGone) continue;
    ++platesLeft;
    plate.bounds = iron->Col2D().WorldBounds();
    for (int i = 0; i < std::ssize(holes); ++i) {
      Hole& hole = holes[i];
      if (!IsNear(plate.bounds, hole.position)) continue;
      // Coverage is noted before the check for a screw, since empty holes need it too.
      if (Covers(iron->Col2D(), hole.position)) hole.under |= self;
      if (!hole.hasScrew) continue;
      if (Contains(table.HoleAt(i).Irons(), iron)) {
        plate.pins.push_back(i);
      } else if (Touches(iron->Col2D(), hole.position)) {
        plate.props.push_back(i);
      }
    }
  }
  // Counted last, because IsClear relies on the finished `under` sets.
  clearHoles = static_cast<int>(std::ranges::count_if(holes, &Hole::IsClear));
}

PlateSet PlatesOver(const gameplay::Level& board, const gameplay::Hole& hole) {
  PlateSet plates = 0;
  for (int i = 0; i < std::ssize(board.Irons()); ++i) {
    const gameplay::Iron& iron = *board.Irons()[i];
    if (iron.IsDisable() || !IsNear(iron.Col2D().WorldBounds(), hole.Position())) continue;
    if (Covers(iron.Col2D(), hole.Position())) plates |= Only(i);
  }
  return plates;
}

}  // namespace qf::levels
