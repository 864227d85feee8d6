/*
 * Loads level records, refuses those whose steps could not be built, and answers questions about
 * what a step contains. Load parses the JSON and then asks CanBeBuilt of both steps, so a model is
 * passed on only when both agree. CanBeBuilt looks for plates and their pictures first, then
 * checks the numbers against the limits below.
 */
#include "gameplay/board/data/level_model.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/collections/lists.h"
#include "foundation/records/record_assets.h"
#include "gameplay/board/data/board_art.h"

namespace qf::gameplay {
namespace {

// Far beyond anything playable, and well within what the physics can compute with.
constexpr float kMaxCoordinate = 100;
constexpr float kMinScale = 0.05f;
constexpr float kMaxScale = 20;
constexpr float kMaxDegrees = 3600;
constexpr std::size_t kMaxOutlinePoints = 256;
constexpr int kMaxLayer = 100;
constexpr int kMaxOrder = 1'000'000;

// NaN fails these comparisons too, so it counts as out of range.
bool IsNear(Vec2 point) { return std::abs(point.x) <= kMaxCoordinate && std::abs(point.y) <= kMaxCoordinate; }
// Judges size without sign, so a mirrored item with a scale of -1 passes.
bool IsSaneScale(float scale) { return std::abs(scale) >= kMinScale && std::abs(scale) <= kMaxScale; }

bool IsSane(const TransModel& place) {
  return IsNear(place.position.XY()) && IsSaneScale(place.localScale.x) && IsSaneScale(place.localScale.y) &&
         std::abs(place.rotation.z) <= kMaxDegrees;
}

// The outline's length is tested before its points, so an oversized one is never walked. An empty
// outline passes.
bool IsSanePlate(const IronModel& iron) {
  return IsSane(iron.transModel) && iron.layer >= -kMaxLayer && iron.layer <= kMaxLayer &&
         iron.orderLayer <= kMaxOrder && iron.polygonColliderPoints.size() <= kMaxOutlinePoints &&
         std::ranges::all_of(iron.polygonColliderPoints, IsNear);
}

}  // namespace

bool Step::IsHoleOverlay(int holeId) const {
  return std::ranges::any_of(ironOverlayModels, [&](const auto& overlay) { return Contains(overlay.holeId, holeId); });
}

bool Step::IsContainIceScrew() const { return std::ranges::any_of(holeModels, &HoleModel::hasIce); }

bool Step::IsConstainLockNumbScrew() const { return std::ranges::any_of(holeModels, &HoleModel::hasLockNumbScrew); }

bool Step::IsConstainIronShape(std::string_view spriteName) const {
  return FindRow(ironModes, &IronModel::spriteName, spriteName) != nullptr;
}

bool Step::CanBeBuilt() const {
  if (ironModes.empty()) {
    log::Error("The step has no plates");
    return false;
  }
  for (const IronModel& iron : ironModes) {
    // The sprite is empty both when the shape table lacks the name and when the shape has no
    // picture, so either case ends here with the same message.
    if (IronShapeSpriteSO::Shared().GetSprite(iron.spriteName)) continue;
    log::Error("Sprite {} not found", iron.spriteName);
    return false;
  }
  const auto standsNear = [](const auto& item) { return IsNear(item.transModel.position.XY()); };
  // A rope is placed by its two end segments, so both must be in range.
  const auto hangsNear = [](const RopeModel& rope) {
    return IsNear(rope.FirstSegment.position.XY()) && IsNear(rope.LastSegment.position.XY());
  };
  // These checks pass on an empty list, so holes, bombs, keys and ropes are optional; plates are
  // required above.
  const bool isSane = std::ranges::all_of(ironModes, IsSanePlate) && std::ranges::all_of(holeModels, standsNear) &&
                      std::ranges::all_of(itemBoomModels, standsNear) &&
                      std::ranges::all_of(keyModels, IsSane, &KeyModel::transModel) &&
                      std::ranges::all_of(itemRopeModels, hangsNear);
  if (!isSane) log::Error("The step has a position, scale, layer or outline out of range");
  return isSane;
}

const LevelGameModel* LevelGameModel::Load(std::string_view path) {
  return Assets::Get().Shared<LevelGameModel>(path, [path]() -> std::unique_ptr<LevelGameModel> {
    const std::optional<std::string> text = FindJsonResource(path);
    auto model = std::make_unique<LevelGameModel>();
    if (!text || !TryReadRecord(*text, *model, path)) return nullptr;
    // A level whose step2 has no plates is refused as a whole. If step1 fails, step2 is not
    // examined and logs nothing. The move is needed because a conditional expression would
    // otherwise copy the unique_ptr, which does not compile.
    return model->step1.CanBeBuilt() && model->step2.CanBeBuilt() ? std::move(model) : nullptr;
  });
}

}  // namespace qf::gameplay
