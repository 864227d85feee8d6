/*
 * Maps family names to catalogue shapes and turns a piece into a placed plate. FindFamily supplies
 * the family that a piece points to, and CutPlate compares that family's members by how much they
 * must be stretched. The winner's scale, angle and position are rounded as in a level file before
 * the contour is built from them, so the screw layout works with the geometry that gets stored.
 */
#include "levels/drawing/shape_families.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

#include "engine/physics/outline.h"
#include "gameplay/board/data/board_art.h"
#include "levels/drawing/motif.h"

namespace qf::levels {
namespace {

using gameplay::IronShape;

// Built once and never changed, so pointers and references to a family stay valid for the whole
// run. Prefixes are matched at the start of a name only: "disc_" does not take in "half_disc_".
const std::vector<Family>& Families() {
  static const std::vector<Family> families{
      {.name = "bar", .prefixes = {"bar_"}, .isBar = true},
      {.name = "box", .prefixes = {"square_", "tile", "plank_", "slat_"}, .turns = true},
      {.name = "disc", .prefixes = {"disc_", "oval"}, .turns = true},
      {.name = "tri", .prefixes = {"triangle_", "roof", "spike_"}, .pointsUp = true},
      {.name = "trap", .prefixes = {"trapezoid_"}, .pointsUp = true},
      {.name = "half", .prefixes = {"half_disc_"}, .pointsUp = true},
      {.name = "drop", .prefixes = {"drop"}, .pointsUp = true},
      {.name = "diamond", .prefixes = {"diamond"}, .pointsUp = true, .turns = true},
      {.name = "heart", .prefixes = {"heart"}, .pointsUp = true},
      {.name = "wedge", .prefixes = {"wedge_"}},
      {.name = "leaf", .prefixes = {"leaf_"}},
      {.name = "ring", .prefixes = {"ring_"}},
      {.name = "arc", .prefixes = {"arc_"}},
      {.name = "bow", .prefixes = {"bow"}},
      {.name = "star", .prefixes = {"star_"}},
      {.name = "hex", .prefixes = {"hexagon"}},
      {.name = "flower", .prefixes = {"flower"}},
      {.name = "gear", .prefixes = {"gear_"}},
      {.name = "cloud", .prefixes = {"cloud"}},
      {.name = "moon", .prefixes = {"crescent"}},
      {.name = "cross", .prefixes = {"cross_"}},
      {.name = "ell", .prefixes = {"ell_"}},
      {.name = "tee", .prefixes = {"tee"}},
      {.name = "cup", .prefixes = {"cup"}},
      {.name = "zigzag", .prefixes = {"zigzag"}},
      {.name = "chevron", .prefixes = {"chevron"}},
      {.name = "arrow", .prefixes = {"arrow"}},
      {.name = "wave", .prefixes = {"wave"}},
  };
  return families;
}

/// Stretching one way spoils a rounded corner more than enlarging does.
float Distortion(Vec2 scale) {
  // Both scales must be positive for the logarithms. Enlarging evenly by 1.2 gives 0.4 * ln 1.44 =
  // 0.15, while stretching only one side by 1.2 gives 1.4 * ln 1.2 = 0.26.
  return std::abs(std::log(scale.x / scale.y)) + 0.4f * std::abs(std::log(scale.x * scale.y));
}

bool IsSymmetric(const IronShape& shape) {
  return std::ranges::all_of(shape.outline, [&](Vec2 point) {
    return std::ranges::any_of(shape.outline, [&](Vec2 other) { return Distance(Mirrored(point), other) < 0.01f; });
  });
}

/// As a level file stores it.
float Stored(float value) { return std::round(value * 1000) / 1000; }
Vec2 Stored(Vec2 value) { return {Stored(value.x), Stored(value.y)}; }

}  // namespace

std::vector<const IronShape*> Family::Members() const {
  std::vector<const IronShape*> members;
  for (const IronShape& shape : gameplay::IronShapeSpriteSO::Shared().IronShapes) {
    const auto begins = [&](std::string_view prefix) { return shape.name.starts_with(prefix); };
    if (std::ranges::any_of(prefixes, begins)) members.push_back(&shape);
  }
  // The list is therefore never empty, which Aspect and CutPlate rely on.
  if (members.empty()) throw std::runtime_error(fmt::format("the catalogue has no shape for '{}'", name));
  return members;
}

float Family::Aspect() const {
  // The first member in catalogue order speaks for the whole family; one 2 wide and 3 high gives
  // 1.5.
  const Vec2 size = BoundsOf(Members().front()->outline).Size();
  return size.y / size.x;
}

const Family& FindFamily(std::string_view name) {
  const auto found = std::ranges::find(Families(), name, &Family::name);
  if (found == Families().end()) throw std::runtime_error(fmt::format("'{}' is no family of shapes", name));
  return *found;
}

Plate CutPlate(const Piece& piece) {
  Plate plate{.stain = piece.stain, .isBar = piece.family->isBar};
  float least = std::numeric_limits<float>::max();
  for (const IronShape* shape : piece.family->Members()) {
    const Vec2 own = BoundsOf(shape->outline).Size();
    for (const bool turned : {false, true}) {
      if (turned && !piece.family->turns) continue;
      // Laid on its side, a shape has to fill the swapped size. A piece of 1 by 3 takes a 3 by 1
      // plank at scale 1 with 90 degrees added, instead of squeezing it to a third and tripling
      // its height.
      const Vec2 size = turned ? Vec2{piece.size.y, piece.size.x} : piece.size;
      const Vec2 scale{size.x / own.x, size.y / own.y};
      // The game would swap such a plate for another shape.
      const bool isReplaced = gameplay::IronSpriteReplacerSO::Shared().GetIronSpriteReplacer(shape->name, scale);
      // The surcharge makes such a shape a last resort without ruling it out, so a family whose
      // members would all be swapped still yields a plate.
      const float distortion = Distortion(scale) + (isReplaced ? 100 : 0);
      if (distortion >= least) continue;
      least = distortion;
      plate.shape = shape;
      plate.scale = Stored(scale);
      // Brings the angle into -180 to 180: 170 + 90 becomes -100.
      plate.degrees = Stored(std::remainder(piece.degrees + (turned ? 90 : 0), 360.0f));
    }
  }
  // Flipped only now, as Distortion needs positive scales, and before the position is worked out,
  // which depends on the sign.
  if (piece.flipped && !IsSymmetric(*plate.shape)) plate.scale.x = -plate.scale.x;
  const Vec2 middle = BoundsOf(plate.shape->outline).Center();
  // An outline need not be centred on its origin. If its middle is at (0, 0.2), an unscaled,
  // unturned plate for a piece at (1, 1) is placed at (1, 0.8).
  plate.position = Stored(piece.centre - Placement({}, plate.scale, plate.degrees).Vector(middle));

  const Affine toWorld = Placement(plate.position, plate.scale, plate.degrees);
  plate.contour = Contour(plate.shape->outline, toWorld);
  if (plate.isBar) {
    // A bar gets exactly two points, half its width in from each tip: 1.075 either side of the
    // centre for 3 by 0.85. The screw layout reads both by index.
    const Vec2 reach = Rotated({(piece.size.x - piece.size.y) / 2, 0}, piece.degrees);
    plate.screwPoints = {piece.centre - reach, piece.centre + reach};
  } else {
    for (const Vec2 point : plate.shape->screwPoints) plate.screwPoints.push_back(toWorld.Point(point));
  }
  return plate;
}

}  // namespace qf::levels
