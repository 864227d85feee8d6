#pragma once

#include <string_view>
#include <vector>

#include "levels/drawing/contour.h"

namespace qf::gameplay {
struct IronShape;
}

namespace qf::levels {

struct Piece;

inline constexpr float kBarWidth = 0.85f;

/// Shapes that differ only in size and proportion. Motifs name the family, and the best fitting member is used.
struct Family {
  std::string_view name;
  /// The members are the shapes whose names begin with one of these.
  std::vector<std::string_view> prefixes;
  /// Drawn from one point to another, it is its height that spans them, not its width.
  bool pointsUp = false;
  /// Its members may be laid on their sides.
  bool turns = false;
  /// The two points are where its screws go, not its tips.
  bool isBar = false;

  std::vector<const gameplay::IronShape*> Members() const;
  /// Height over width, for a piece that gives only its width.
  float Aspect() const;
};

/// Throws std::runtime_error for an unknown name.
const Family& FindFamily(std::string_view name);

/// A catalogue shape in its place on the wall.
struct Plate {
  const gameplay::IronShape* shape = nullptr;
  Vec2 position;
  Vec2 scale;
  float degrees = 0;
  int stain = 0;
  bool isBar = false;
  Contour contour;
  /// Where a joiner would put the screws.
  std::vector<Vec2> screwPoints;
};

/// The member of the piece's family that needs the least stretching, stretched to the piece.
Plate CutPlate(const Piece& piece);

}  // namespace qf::levels
