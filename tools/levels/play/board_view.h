#pragma once

#include <vector>

#include "engine/core/math.h"
#include "levels/play/plate_set.h"
#include "levels/play/table.h"

namespace qf::levels {

/// What a player sees of a board at rest.
struct BoardView {
  struct Hole {
    Vec2 position;
    bool hasScrew = false;
    bool canLift = false;
    /// Empty, and neither locked nor an advert hole, though perhaps covered.
    bool isOpen = false;
    bool isFree = false;
    /// The plates that lie over it, pinned or not.
    PlateSet under = 0;

    /// A screw here would hold no plate.
    bool IsClear() const { return isFree && under == 0; }
  };

  struct Plate {
    bool isGone = false;
    Rect bounds;
    /// Holes, by index: those whose screws hold it, and those whose screws it leans on.
    std::vector<int> pins;
    std::vector<int> props;

    bool IsLoose() const { return !isGone && pins.empty(); }
  };

  explicit BoardView(const Table& table);

  std::vector<Hole> holes;
  std::vector<Plate> plates;
  int platesLeft = 0;
  int clearHoles = 0;
};

/// The plates that cover any of the hole.
PlateSet PlatesOver(const gameplay::Level& board, const gameplay::Hole& hole);

}  // namespace qf::levels
