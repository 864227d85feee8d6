/*
 * Looks for faults in the data of a step without playing it, and measures how alike two boards
 * are. FindFaults runs an Inspector, which checks the plate records first, then builds the
 * contours on which the checks of plates, holes and items rest. For likeness, PlateBoxes reduces
 * each plate to a coarse hash in a sorted list, and Likeness counts what two such lists share.
 */
#include "levels/proof/validation.h"

#include <fmt/format.h>

#include <set>

#include "foundation/collections/lists.h"
#include "gameplay/board/board_physics.h"
#include "gameplay/board/data/board_art.h"
#include "gameplay/board/sorting_order.h"
#include "levels/drawing/picture.h"
#include "levels/drawing/stains.h"
#include "levels/wall.h"

namespace qf::levels {
namespace {

using namespace gameplay;

/// Of the larger of a key and a bomb.
constexpr float kItemRadius = 0.46f;

const IronOverlayModel* OverlayOf(const Step& step, const IronModel& plate) {
  return FindRow(step.ironOverlayModels, &IronOverlayModel::ironId, plate.id);
}

class Inspector {
 public:
  explicit Inspector(const Step& step) : step_(step) {}

  std::vector<std::string> Run() {
    CheckPlateRecords();
    // The contours are made from the plates' shapes, so they are built only when each sprite name
    // has been found.
    if (!faults_.empty()) return faults_;
    std::ranges::transform(step_.ironModes, std::back_inserter(contours_), ContourOf);
    for (int i = 0; i < std::ssize(step_.ironModes); ++i) CheckPlate(i);
    for (int i = 0; i < std::ssize(step_.holeModels); ++i) CheckHole(i);
    CheckItems();
    return faults_;
  }

 private:
  void Require(bool holds, std::string_view list, int index, std::string_view field, std::string_view fault) {
    if (!holds) faults_.push_back(fmt::format("{}[{}].{}: {}", list, index, field, fault));
  }

  void CheckPlateRecords() {
    const auto count = std::ssize(step_.ironModes);
    if (count == 0 || count > kMaxPlates) faults_.push_back(fmt::format("ironModes: not 1 to {} plates", kMaxPlates));
    std::set<int> ids;
    for (int i = 0; i < count; ++i) {
      const IronModel& plate = step_.ironModes[i];
      const auto require = [&](bool holds, auto field, auto fault) { Require(holds, "ironModes", i, field, fault); };
      // The insertion fails for an id already in the set, so the later of two plates gets the
      // fault.
      require(ids.insert(plate.id).second, "id", "used twice");
      require(plate.layer >= 1 && plate.layer <= kStainCount, "layer", "not 1 to 10");
      require(plate.orderLayer >= sorting_order::kGapIron && plate.orderLayer % sorting_order::kGapIron == 0,
              "orderLayer", "not a positive multiple of 100");
      require(IronShapeSpriteSO::Shared().GetShape(plate.spriteName), "spriteName", "no such shape");
    }
  }

  void CheckPlate(int index) {
    const IronModel& plate = step_.ironModes[index];
    const Rect& bounds = contours_[index].Bounds();
    Require(kWall.Contains(bounds.min) && kWall.Contains(bounds.max), "ironModes", index, "transModel", "out of view");
    for (int i = 0; i < index; ++i) {
      const IronModel& other = step_.ironModes[i];
      // Plates of one layer may overlap if just one of the two has an overlay. The negations turn
      // both pointers into booleans, so that "has one" is compared and not which one.
      const bool collides = other.layer == plate.layer && !OverlayOf(step_, other) == !OverlayOf(step_, plate);
      Require(!collides || !contours_[i].Touches(contours_[index], 0), "ironModes", index, "layer",
              fmt::format("overlaps plate {} of its layer", i));
    }
  }

  void CheckHole(int index) {
    const HoleModel& hole = step_.holeModels[index];
    const Vec2 at = hole.transModel.position.XY();
    const auto require = [&](bool holds, auto field, auto fault) { Require(holds, "holeModels", index, field, fault); };
    require(kHoleArea.Contains(at), "transModel", "out of view");
    // Each pair is looked at once, and the fault goes to the hole with the higher index.
    for (int i = 0; i < index; ++i) {
      const HoleModel& other = step_.holeModels[i];
      require(other.id != hole.id, "id", "used twice");
      require(Distance(other.transModel.position.XY(), at) >= 2 * kTapRadius, "transModel",
              fmt::format("its tap area overlaps that of hole {}", i));
    }
    // Counts the plates this screw goes through. It stays 0 for a hole without a screw, which is
    // why the ice check below needs no test for one.
    int pinned = 0;
    for (int i = 0; i < std::ssize(contours_) && hole.hasScrew; ++i) {
      const IronOverlayModel* overlay = OverlayOf(step_, step_.ironModes[i]);
      // An overlay that lists this hole takes its plate out of the count, and the screw may then
      // lie across that plate's edge.
      if (overlay && Contains(overlay->holeId, hole.id)) continue;
      const float depth = contours_[i].Depth(at);
      // Depth is positive inside the contour and negative outside, so a value nearer to 0 than the
      // hole's radius means that the edge cuts the hole.
      require(std::abs(depth) >= kHoleRadius, "transModel", fmt::format("half under plate {}", i));
      pinned += depth > 0;
    }
    require(!hole.hasIce || pinned > 0, "hasIce", "needs a screw and a pinned plate");
    // Plates held by this very screw cannot leave before it is lifted, so they cannot help to
    // unlock it. With 5 plates of which it pins 2, numbLockIron may be 1 to 3.
    const int others = static_cast<int>(contours_.size()) - pinned;
    require(!hole.hasLockNumbScrew || (hole.hasScrew && hole.numbLockIron > 0 && hole.numbLockIron <= others),
            "numbLockIron", "cannot be reached");
    // A key names its hole by index, not by id, unlike the overlays.
    require(!hole.hasLock || FindRow(step_.keyModels, &KeyModel::holeId, index), "hasLock", "no key opens it");
    require(!hole.hasAdsHole || !hole.hasScrew, "hasAdsHole", "holds a screw");
  }

  void CheckPlace(std::string_view list, int index, const TransModel& place) {
    const Vec2 at = place.position.XY();
    // An item's centre must be at least its radius outside each plate: a depth of -0.3 touches,
    // -0.5 does not.
    const auto touches = [&](const Contour& plate) { return plate.Depth(at) > -kItemRadius; };
    Require(kHoleArea.Contains(at), list, index, "transModel", "out of view");
    Require(std::ranges::none_of(contours_, touches), list, index, "transModel", "touches a plate");
  }

  void CheckItems() {
    for (int i = 0; const KeyModel& key : step_.keyModels) {
      const bool exists = key.holeId >= 0 && key.holeId < std::ssize(step_.holeModels);
      // The range is tested first, so that a wrong index is reported and never used to read the
      // list.
      Require(exists && step_.holeModels[key.holeId].hasLock, "keyModels", i, "holeId", "no locked hole's index");
      CheckPlace("keyModels", i++, key.transModel);
    }
    for (int i = 0; const BombModel& bomb : step_.itemBoomModels) {
      Require(bomb.valueAlive > 0, "itemBoomModels", i, "valueAlive", "not positive");
      CheckPlace("itemBoomModels", i++, bomb.transModel);
    }
    // Rope ends name their plate by index, and the point must lie strictly inside its contour.
    const auto isOnItsPlate = [&](const RopeSegment& end) {
      return end.ironHingeId >= 0 && end.ironHingeId < std::ssize(contours_) &&
             contours_[end.ironHingeId].Depth(end.position.XY()) > 0;
    };
    for (int i = 0; const auto& [first, last] : step_.itemRopeModels) {
      Require(isOnItsPlate(first), "itemRopeModels", i, "FirstSegment", "not on the plate of that index");
      Require(isOnItsPlate(last), "itemRopeModels", i++, "LastSegment", "not on the plate of that index");
    }
    const auto isHole = [&](int id) { return FindRow(step_.holeModels, &HoleModel::id, id) != nullptr; };
    for (int i = 0; const auto& [plate, holes] : step_.ironOverlayModels) {
      Require(FindRow(step_.ironModes, &IronModel::id, plate), "ironOverlayModels", i, "ironId", "no plate's id");
      // An empty list needs a test of its own, since all_of holds for it.
      Require(!holes.empty() && std::ranges::all_of(holes, isHole), "ironOverlayModels", i++, "holeId",
              "no holes' ids");
    }
  }

  // Only a reference, so the step must outlive the inspector.
  const Step& step_;
  std::vector<Contour> contours_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> FindFaults(const Step& step) { return Inspector(step).Run(); }

std::vector<std::uint64_t> PlateBoxes(const Step& step) {
  // Coarse, so that a slight shift makes no new plate.
  constexpr float kGrain = 0.4f;
  std::vector<std::uint64_t> boxes;
  for (const IronModel& plate : step.ironModes) {
    if (OverlayOf(step, plate)) continue;
    const Rect bounds = ContourOf(plate).Bounds();
    std::uint64_t hash = 0;
    // The distance from the middle line is taken without its sign, so a mirrored plate gives the
    // same hash. The four measures are chained, so their order matters.
    for (const float measure : {std::abs(bounds.Center().x), bounds.Center().y, bounds.Size().x, bounds.Size().y}) {
      // Measures are rounded to steps of 0.4, so 1.1 and 1.2 both give 3. The small addition moves
      // the rounding border off round values: 1.0 / 0.4 = 2.5 would otherwise hang on the last bit
      // of the division.
      hash = Random(hash + std::lround(measure / kGrain + 0.013f)).Next();
    }
    boxes.push_back(hash);
  }
  // Likeness walks both lists side by side and relies on this order.
  std::ranges::sort(boxes);
  return boxes;
}

std::uint64_t Fingerprint(const Step& step) {
  std::uint64_t sum = 0;
  // The sum may wrap around, which does no harm, and it does not depend on the order of the
  // plates.
  for (const std::uint64_t box : PlateBoxes(step)) sum += box;
  return sum;
}

bool Taken::IsCopied(const Step& step) const {
  const std::vector<std::uint64_t> boxes = PlateBoxes(step);
  return std::ranges::any_of(boards_, [&](const auto& board) { return Likeness(boxes, board) > kMostMadeLikeness; });
}

float Likeness(std::span<const std::uint64_t> a, std::span<const std::uint64_t> b) {
  // Also keeps the division below from being 0 by 0.
  if (a.empty() || b.empty()) return 0;
  std::size_t shared = 0;
  for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end();) {
    if (*i == *j) {
      ++shared, ++i, ++j;
    } else {
      // Advances past the smaller value, which the other list can no longer contain. For 1, 3, 5
      // and 3, 5, 7, 9 it skips 1, matches 3 and 5, and gives 2 / 4 = 0.5.
      ++(*i < *j ? i : j);
    }
  }
  // Dividing by the longer list keeps a small board that is wholly contained in a large one from
  // counting as a repeat.
  return static_cast<float>(shared) / static_cast<float>(std::max(a.size(), b.size()));
}

}  // namespace qf::levels
