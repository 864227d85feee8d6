#pragma once

#include <optional>

#include "gameplay/board/data/level_model.h"
#include "levels/drawing/motif.h"
#include "levels/drawing/screw_layout.h"

namespace qf::levels {

/// A motif made into plates and screws that fill the stage. It has no spare holes yet.
struct Picture {
  /// Back to front.
  std::vector<Plate> plates;
  std::vector<ScrewSpot> screws;

  /// How far the point is from the nearest plate, up to `Contour::kReach`; negative on one.
  float Clearance(Vec2 point) const;
  /// Holes and plates have their indices as ids, and keep their order.
  gameplay::Step ToStep() const;
};

/// Takes the motif's core, then details and scenery until there are about `wantedPlates`, leaving out what cannot be
/// screwed on. None when that is true of the core itself.
std::optional<Picture> Compose(const MotifBook& book, const Motif& motif, int wantedPlates, Random& random);

gameplay::IronModel ToRecord(const Plate& plate, int id, int orderLayer);
/// The edge of a stored plate. Its shape must exist.
Contour ContourOf(const gameplay::IronModel& plate);

}  // namespace qf::levels
