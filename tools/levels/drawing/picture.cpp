/*
 * Turns a motif into plates held by screws, and plates into level records. Compose thins the drawn
 * strokes to the wanted number, fits them to the stage, cuts them and asks LayOutScrews for
 * screws; while a plate stays loose, it gives up one detail and starts over. Scenery goes in
 * behind afterwards, and colours are separated last, over the finished set. Until scenery is
 * added, plates keep the order of the strokes' pieces, which is how a plate index leads back to
 * its stroke.
 */
#include "levels/drawing/picture.h"

#include "engine/physics/outline.h"
#include "gameplay/board/data/board_art.h"
#include "gameplay/board/sorting_order.h"
#include "levels/drawing/stains.h"
#include "levels/wall.h"

namespace qf::levels {
namespace {

constexpr float kMaxEnlargement = 1.35f;
/// Two boards from one motif differ partly because each skips some details.
constexpr float kSkipChance = 0.18f;
/// Plates of one layer that lay closer than this would rub.
constexpr float kLayerGap = 0.05f;
constexpr float kSceneryGap = 0.08f;

int CountPieces(std::span<const Stroke> strokes) {
  int count = 0;
  for (const Stroke& stroke : strokes) count += static_cast<int>(stroke.pieces.size());
  return count;
}

std::vector<Plate> Cut(std::span<const Stroke> strokes) {
  std::vector<Plate> plates;
  for (const Stroke& stroke : strokes) std::ranges::transform(stroke.pieces, std::back_inserter(plates), CutPlate);
  return plates;
}

// Keeps the core strokes even when they exceed wantedPlates, and fills the room left with the
// others. With 12 wanted and 7 core pieces the room is 5, so details of 3, 3 and 2 pieces yield
// the first and the last, unless chance skips one. Only pointers are shuffled, so the strokes stay
// back to front.
std::vector<Stroke> WithDetails(std::vector<Stroke> strokes, int wantedPlates, Random& random) {
  std::vector<Stroke*> details;
  int room = wantedPlates;
  for (Stroke& stroke : strokes) {
    if (stroke.role == Stroke::Role::Core) {
      room -= static_cast<int>(stroke.pieces.size());
    } else {
      details.push_back(&stroke);
    }
  }
  const bool hasSpare = CountPieces(strokes) > wantedPlates;
  if (hasSpare) random.Shuffle(details);
  for (Stroke* detail : details) {
    // A dropped stroke is emptied, not erased: erasing inside the loop would shift the strokes
    // that `details` points to. Being empty, it also takes nothing from the room.
    if (std::ssize(detail->pieces) > room || (hasSpare && random.Chance(kSkipChance))) detail->pieces.clear();
    room -= static_cast<int>(detail->pieces.size());
  }
  std::erase_if(strokes, [](const Stroke& stroke) { return stroke.pieces.empty(); });
  return strokes;
}

Rect BoundsOfStrokes(std::span<const Stroke> strokes) {
  std::vector<Vec2> corners;
  for (const Plate& plate : Cut(strokes))
    corners.insert(corners.end(), {plate.contour.Bounds().min, plate.contour.Bounds().max});
  return BoundsOf(corners);
}

/// Centres the strokes on the stage and enlarges them to fill it. Bars grow longer but no wider.
std::vector<Stroke> Fitted(std::vector<Stroke> strokes, float maxEnlargement) {
  const Rect bounds = BoundsOfStrokes(strokes);
  // Bars keep their width, so when a picture shrinks they stick out by a part of it.
  const auto factor = [](float room, float size) {
    // For a room of 8 and a size of 10 this gives 7.15 / 9.15 = 0.78 rather than 0.8, because the
    // 0.85 of bar width does not shrink along.
    return size > room ? (room - kBarWidth) / (size - kBarWidth) : room / size;
  };
  const float scale =
      std::min({maxEnlargement, factor(kStage.Size().x, bounds.Size().x), factor(kStage.Size().y, bounds.Size().y)});
  for (Stroke& stroke : strokes) {
    for (Piece& piece : stroke.pieces) {
      piece.centre = kStage.Center() + (piece.centre - bounds.Center()) * scale;
      const Vec2 size = piece.size;
      // Only the span between a bar's two screw points is scaled, so they stay on the joints of
      // the scaled picture. A bar of 3 by 0.85 at scale 1.2 becomes 2.15 * 1.2 + 0.85 = 3.43 long.
      piece.size = piece.family->isBar ? Vec2{(size.x - size.y) * scale + size.y, size.y} : size * scale;
    }
  }
  return strokes;
}

// Needs an index below the total number of pieces. With strokes of 2 and 3 pieces, plate 3 leaves
// 1 after the first stroke and goes negative in the second, so the result is 1.
std::size_t StrokeOf(std::span<const Stroke> strokes, int plate) {
  std::size_t stroke = 0;
  while ((plate -= static_cast<int>(strokes[stroke].pieces.size())) >= 0) ++stroke;
  return stroke;
}

/// The detail to give up for a plate that cannot be held: its own stroke, or else the smallest plate's that lies on it.
std::optional<std::size_t> Culprit(std::span<const Stroke> strokes, std::span<const Plate> plates, int loosePlate) {
  const auto isDetail = [&](int plate) { return strokes[StrokeOf(strokes, plate)].role != Stroke::Role::Core; };
  if (isDetail(loosePlate)) return StrokeOf(strokes, loosePlate);
  // Runs from the front plate backwards and stops at the first detail within half a hole spacing
  // of the loose plate.
  for (int i = static_cast<int>(plates.size()) - 1; i >= 0; --i) {
    if (isDetail(i) && plates[i].contour.Touches(plates[loosePlate].contour, kHoleSpacing / 2))
      return StrokeOf(strokes, i);
  }
  return std::nullopt;
}

// Tries the scenery stroke by stroke, at the size it was drawn. Each trial lays out the screws of
// the whole board anew, and the picture is replaced only if every plate is held, so a failed
// stroke leaves it untouched.
void AddScenery(Picture& picture, const Motif& scenery, int wantedPlates, Random& random) {
  std::vector<Stroke> strokes = scenery.Draw(random);
  for (const Stroke& stroke : strokes) {
    if (std::ssize(picture.plates) + std::ssize(stroke.pieces) > wantedPlates + 1) continue;
    std::vector<Plate> plates = Cut({&stroke, 1});
    const auto isInTheWay = [&](const Plate& added) {
      return std::ranges::any_of(picture.plates,
                                 [&](const Plate& p) { return p.contour.Touches(added.contour, kSceneryGap); });
    };
    if (stroke.role != Stroke::Role::Backdrop && std::ranges::any_of(plates, isInTheWay)) continue;
    // Plates run back to front, so scenery goes in before those already there.
    plates.insert(plates.end(), picture.plates.begin(), picture.plates.end());
    ScrewLayout layout = LayOutScrews(plates, random);
    if (layout.loosePlate < 0) picture = {std::move(plates), std::move(layout.screws)};
  }
}

/// Front plates keep their colours; one behind that would share a layer with a plate it touches takes a like one.
void SeparateLayers(std::vector<Plate>& plates) {
  for (auto plate = plates.rbegin(); plate != plates.rend(); ++plate) {
    // The list starts with the plate's own colour, which therefore stays when nothing clashes. If
    // every colour clashes, the plate also keeps its own.
    for (const int stain : StandIns(plate->stain)) {
      const auto clashes = [&](const Plate& p) {
        return p.stain == stain && p.contour.Touches(plate->contour, kLayerGap);
      };
      // The range ends before this plate and covers only those in front of it, whose colours are
      // already settled.
      if (std::any_of(plates.rbegin(), plate, clashes)) continue;
      plate->stain = stain;
      break;
    }
  }
}

}  // namespace

float Picture::Clearance(Vec2 point) const {
  float clearance = Contour::kReach;
  for (const Plate& plate : plates) clearance = std::min(clearance, -plate.contour.Depth(point));
  return clearance;
}

gameplay::Step Picture::ToStep() const {
  using gameplay::sorting_order::kGapIron;
  gameplay::Step step;
  for (const ScrewSpot& screw : screws) {
    step.holeModels.push_back({.id = static_cast<int>(step.holeModels.size()),
                               .transModel = {.position = {screw.position.x, screw.position.y}},
                               .hasScrew = true});
  }
  for (int i = 0; i < std::ssize(plates); ++i) {
    // A plate lies one step above the highest plate it touches further back; plates that touch
    // none share the lowest order. If plate 2 touches only plate 1, and plate 1 nothing, their
    // orders are 2 and 1 times kGapIron.
    int order = kGapIron;
    for (int below = 0; below < i; ++below) {
      if (!plates[below].contour.Touches(plates[i].contour, 0)) continue;
      order = std::max(order, step.ironModes[below].orderLayer + kGapIron);
    }
    step.ironModes.push_back(ToRecord(plates[i], i, order));
  }
  return step;
}

std::optional<Picture> Compose(const MotifBook& book, const Motif& motif, int wantedPlates, Random& random) {
  std::vector<Stroke> strokes = WithDetails(motif.Draw(random), wantedPlates, random);
  // A picture more than two plates short is not enlarged, which leaves space around it for
  // scenery. With 20 wanted, 17 pieces count as short and 18 do not.
  const bool needsScenery = CountPieces(strokes) + 2 < wantedPlates && !motif.sceneries.empty();
  Picture picture;
  // Each failed pass removes a stroke or returns, so the loop ends.
  while (picture.plates.empty()) {
    if (strokes.empty() || CountPieces(strokes) >= kMaxPlates) return std::nullopt;
    // Fitted works on a copy. The strokes keep their drawn size, and each pass scales afresh to
    // the bounds of what is left.
    std::vector<Plate> plates = Cut(Fitted(strokes, needsScenery ? 1 : kMaxEnlargement));
    ScrewLayout layout = LayOutScrews(plates, random);
    if (layout.loosePlate < 0) {
      picture = {std::move(plates), std::move(layout.screws)};
    } else if (const auto culprit = Culprit(strokes, plates, layout.loosePlate)) {
      strokes.erase(strokes.begin() + *culprit);
    } else {
      return std::nullopt;
    }
  }
  if (std::ssize(picture.plates) < wantedPlates && !motif.sceneries.empty()) {
    // AddScenery may go one plate over its limit, so this cap keeps the board below kMaxPlates, as
    // the check in the loop does.
    AddScenery(picture, book.Get(random.Pick(motif.sceneries)), std::min(wantedPlates, kMaxPlates - 2), random);
  }
  SeparateLayers(picture.plates);
  return picture;
}

gameplay::IronModel ToRecord(const Plate& plate, int id, int orderLayer) {
  return {
      .id = id,
      .transModel = {{plate.position.x, plate.position.y}, {plate.scale.x, plate.scale.y, 1}, {0, 0, plate.degrees}},
      .layer = plate.stain,
      .orderLayer = orderLayer,
      .spriteName = plate.shape->name};
}

Contour ContourOf(const gameplay::IronModel& plate) {
  const auto& [position, scale, rotation] = plate.transModel;
  // A record with its own collider points is measured by those. Records from ToRecord set none and
  // take the outline of the catalogue shape.
  const std::vector<Vec2>& outline = plate.polygonColliderPoints.empty()
                                         ? gameplay::IronShapeSpriteSO::Shared().GetShape(plate.spriteName)->outline
                                         : plate.polygonColliderPoints;
  return {outline, Placement(position.XY(), scale.XY(), rotation.z)};
}

}  // namespace qf::levels
