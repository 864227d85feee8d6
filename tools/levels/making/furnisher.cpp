/*
 * Turns a picture of plates and screws into a playable step by adding the recipe's features and
 * the spare holes. Furnish adds the features in the recipe's order and the spares last, because
 * keys and advert holes only queue a hole on `shelf_`, and AddSpares gives the queued holes their
 * places. Positions and plates already used are kept in `items_`, `panes_`, `special_` and
 * `chained_`, which later searches consult. When a feature or the row of holes finds no room, the
 * whole attempt yields nothing, and another seed leads to other choices.
 */
#include "levels/making/furnisher.h"

#include "gameplay/board/sorting_order.h"
#include "levels/drawing/stains.h"
#include "levels/wall.h"

namespace qf::levels {
namespace {

using gameplay::HoleModel;

// The grid on which free spots are sought. It also serves as the tolerance for overlaps, twins and
// hidden chain ends, so a change here moves those as well.
constexpr float kSpotStep = 0.25f;
constexpr float kShelfSpacing = 1.1f;
// A full row of 8 spans 7 * 1.1 = 7.7, from -3.85 to 3.85.
constexpr int kShelfPlaces = 8;
constexpr float kWallHolesChance = 0.5f;
/// From a spare hole, and from a key or bomb, to the nearest plate.
constexpr float kHoleClearance = 0.5f;
constexpr float kItemClearance = 0.68f;
/// A key or timer bomb is at most this far under a plate.
constexpr float kMaxDrop = 2;
constexpr float kPaneWidth = 1.3f;
constexpr float kMinPaneSpan = 2.2f;
constexpr float kMaxPaneSpan = 5.5f;
constexpr float kMinChain = 1.6f;
constexpr float kMaxChain = 3;
/// Boards of more plates than this get a feature twice.
constexpr int kRichBoard = 14;

// Rounds to thousandths, so 1.23456 is stored as 1.235.
Vec3 At(Vec2 point) { return {std::round(point.x * 1000) / 1000, std::round(point.y * 1000) / 1000}; }

class Furnisher {
 public:
  // Keeps a reference, so the picture must outlive the furnisher. The code below relies on the
  // step listing its holes in the order of the picture's screws: index i means the same screw in
  // both.
  Furnisher(const Picture& picture, std::uint64_t seed) : picture_(picture), step_(picture.ToStep()), random_(seed) {}

  gameplay::Step& Step() { return step_; }

  bool Add(Feature feature) {
    // A board of 14 plates gets up to two ice screws and one lock screw, a board of 15 up to three
    // and two.
    const int times = std::ssize(picture_.plates) > kRichBoard ? 2 : 1;
    switch (feature) {
      case Feature::AdvertHole: shelf_.push_back({.hasAdsHole = true}); return true;
      case Feature::Ice: return Repeat(times + 1, &Furnisher::AddIce);
      case Feature::LockScrew: return Repeat(times, &Furnisher::AddLockScrew);
      case Feature::Overlay: return Repeat(times, &Furnisher::AddPane);
      case Feature::Chain: return Repeat(times, &Furnisher::AddChain);
      case Feature::Key: return AddKey();
      case Feature::TimerBomb: return AddBomb(0);
      case Feature::MoveBomb: return AddBomb(gameplay::BombModel::kCountsMoves);
    }
    return false;
  }

  /// Two of them may go among the plates, where things fall on them. The rest make a row at the top.
  bool AddSpares(int count) {
    const bool isCrowded = count + std::ssize(shelf_) > kShelfPlaces - 2;
    // Half of the time a pair goes on the wall whenever more than two spares are wanted, otherwise
    // only when the row would hold more than 6. If no pair of spots is found, all stay in the row.
    if (random_.Chance(kWallHolesChance) ? count > 2 : isCrowded) {
      // Spots are taken in mirrored pairs. The least x keeps a hole and its twin from crowding
      // each other at the middle.
      const auto hasTwin = [&](Vec2 spot) { return spot.x > kHoleSpacing && IsRoomy(Mirrored(spot), kHoleClearance); };
      if (const auto spot = PickSpot(kHoleClearance, hasTwin)) {
        AddHole({}, *spot);
        AddHole({}, Mirrored(*spot));
        count -= 2;
      }
    }
    // The spares go into the middle of the queued holes, so an advert hole and a locked one end up
    // at opposite ends of the row.
    shelf_.insert(shelf_.begin() + shelf_.size() / 2, count, HoleModel{});
    if (std::ssize(shelf_) > kShelfPlaces) return false;
    // Centres the row: five holes start at -1.1 * 4 / 2 = -2.2 and end at 2.2.
    float x = -kShelfSpacing * (std::ssize(shelf_) - 1) / 2;
    for (const HoleModel& hole : shelf_) {
      // AddHole is about to give this hole the list's present size as its id, so the key must be
      // linked before that call. AddKey stored the key when it queued the hole.
      if (hole.hasLock) step_.keyModels.back().holeId = static_cast<int>(step_.holeModels.size());
      AddHole(hole, {std::exchange(x, x + kShelfSpacing), kShelfY});
    }
    return true;
  }

 private:
  /// Once at least.
  bool Repeat(int times, bool (Furnisher::*add)()) {
    // Falling short of `times` is accepted, as a crowded board may have room for one only.
    int added = 0;
    while (added < times && (this->*add)()) ++added;
    return added > 0;
  }

  void AddHole(HoleModel hole, Vec2 position) {
    // The id is the hole's index, so holes may only be appended.
    hole.id = static_cast<int>(step_.holeModels.size());
    hole.transModel.position = At(position);
    step_.holeModels.push_back(hole);
  }

  int ScrewsIn(int plate) const {
    return static_cast<int>(std::ranges::count_if(picture_.screws, [&](auto& s) { return s.plates & Only(plate); }));
  }

  bool IsRoomy(Vec2 spot, float clearance) const {
    // Depth is negative outside a contour, so its negation is the distance to the pane. Items keep
    // 1.36 from each other and from holes, whatever `clearance` is.
    return picture_.Clearance(spot) >= clearance &&
           std::ranges::all_of(panes_, [&](const Contour& pane) { return -pane.Depth(spot) >= clearance; }) &&
           std::ranges::all_of(items_, [&](Vec2 item) { return Distance(item, spot) >= 2 * kItemClearance; });
  }

  template <class Predicate>
  std::optional<Vec2> PickSpot(float clearance, Predicate suits) {
    std::vector<Vec2> spots;
    const Rect area = Grown(kStage, -clearance * 0.7f);
    // Columns are counted outwards from x = 0, so the grid is the same on both sides.
    const int columns = static_cast<int>(area.max.x / kSpotStep);
    for (float y = area.min.y; y <= area.max.y; y += kSpotStep) {
      for (int column = -columns; column <= columns; ++column) {
        const Vec2 spot{column * kSpotStep, y};
        if (IsRoomy(spot, clearance) && suits(spot)) spots.push_back(spot);
      }
    }
    return spots.empty() ? std::nullopt : std::optional(random_.Pick(spots));
  }

  std::optional<Vec2> PlaceItem(bool inPlatesWay) {
    const auto spot = PickSpot(kItemClearance, [&](Vec2 candidate) {
      // Looks straight up from the spot, from 0.68 to 1.93 in steps of 0.25, for a plate that
      // covers the point by more than 0.25. Keys and timer bombs need such a plate above them,
      // move bombs must have none.
      for (float rise = kItemClearance; rise < kMaxDrop; rise += kSpotStep) {
        if (picture_.Clearance(candidate + Vec2{0, rise}) < -kSpotStep) return inPlatesWay;
      }
      return !inPlatesWay;
    });
    if (spot) items_.push_back(*spot);
    return spot;
  }

  /// A screw whose plates each have another screw, and no special one. The twin of the last comes first.
  HoleModel* PickSpecialScrew() {
    std::vector<int> choices;
    for (int i = 0; i < std::ssize(picture_.screws); ++i) {
      const ScrewSpot& screw = picture_.screws[i];
      // `special_` holds plates, not screws, so two special screws never share a plate.
      bool suits = !(screw.plates & special_) && !step_.IsHoleOverlay(i);
      ForEachPlate(screw.plates, [&](int plate) { suits &= ScrewsIn(plate) > 1; });
      if (!suits) continue;
      // `lastSpecial_` means nothing until a first screw was chosen, hence the test of `special_`.
      // A twin that suits replaces all other choices, which keeps the board symmetrical.
      if (special_ != 0 && Distance(screw.position, Mirrored(lastSpecial_)) < kSpotStep) {
        choices = {i};
        break;
      }
      choices.push_back(i);
    }
    if (choices.empty()) return nullptr;
    const int chosen = random_.Pick(choices);
    special_ |= picture_.screws[chosen].plates;
    lastSpecial_ = picture_.screws[chosen].position;
    // The pointer holds only until a hole is appended, so callers use it at once.
    return &step_.holeModels[chosen];
  }

  bool AddIce() {
    HoleModel* hole = PickSpecialScrew();
    if (hole) hole->hasIce = true;
    return hole;
  }

  bool AddLockScrew() {
    HoleModel* hole = PickSpecialScrew();
    if (!hole) return false;
    const int plates = static_cast<int>(picture_.plates.size());
    hole->hasLockNumbScrew = true;
    // With 12 plates the draw starts at 3; with 40 it starts at 10 and is cut to 9.
    hole->numbLockIron = std::clamp(random_.Range(plates / 4, plates / 2 + 1), 2, 9);
    return true;
  }

  /// A see-through plate between two of the screws, over those that lie between.
  bool AddPane() {
    std::optional<Plate> best;
    std::vector<int> bestCovered;
    float bestMerit = 0;
    const auto& screws = picture_.screws;
    for (int a = 0; a < std::ssize(screws); ++a) {
      // b stays below a, so each pair is tried once.
      for (int b = 0; b < a; ++b) {
        const Vec2 from = screws[a].position, to = screws[b].position, middle = (from + to) / 2;
        const float span = Distance(from, to);
        if (span < kMinPaneSpan || span > kMaxPaneSpan) continue;
        // The pane reaches half its width beyond each of its two screws: a span of 3 gives a
        // length of 4.3.
        const Plate pane = CutPlate(
            {&FindFamily("bar"), middle, {span + kPaneWidth, kPaneWidth}, Heading(to - from), false, kStainCount});
        const auto covered = CoveredBy(pane.contour, a, b);
        const bool isUpright = std::min(std::abs(from.x - to.x), std::abs(from.y - to.y)) < 0.05f;
        // A pane centred on the board gains 2 and an upright or level one gains 1; the random part
        // decides between equals.
        const float merit = random_.Value() + (isUpright ? 1 : 0) + (std::abs(middle.x) < 0.05f ? 2 : 0);
        if (covered.empty() || merit <= bestMerit) continue;
        best = pane;
        bestCovered = covered;
        bestMerit = merit;
      }
    }
    if (!best) return false;
    // The pane takes the next index after the plates, and the overlay entry refers to it by that
    // id.
    const int id = static_cast<int>(step_.ironModes.size());
    step_.ironModes.push_back(ToRecord(*best, id, gameplay::sorting_order::GetIronSortingOrder(best->stain)));
    step_.ironOverlayModels.push_back({id, bestCovered});
    panes_.push_back(best->contour);
    return true;
  }

  /// The screws under a pane held by `a` and `b`; none when it cannot lie there.
  std::vector<int> CoveredBy(const Contour& pane, int a, int b) const {
    if (!kWall.Contains(pane.Bounds().min) || !kWall.Contains(pane.Bounds().max)) return {};
    if (pane.Bounds().max.y > kShelfY - kHoleClearance) return {};
    if (std::ranges::any_of(panes_, [&](const Contour& other) { return other.Touches(pane, kSpotStep); })) return {};
    if (std::ranges::any_of(items_, [&](Vec2 item) { return -pane.Depth(item) < kItemClearance; })) return {};
    std::vector<int> covered;
    for (int i = 0; i < std::ssize(picture_.screws); ++i) {
      const float depth = pane.Depth(picture_.screws[i].position);
      if (i == a || i == b || depth < -kScrewMargin) continue;
      // A screw at the edge would be half covered, and ice or a lock may not lie under a pane; one
      // such screw rules out the whole pane. Screws farther outside than the margin do not matter.
      if (depth < 0 || step_.holeModels[i].hasIce || step_.holeModels[i].hasLockNumbScrew) return {};
      covered.push_back(i);
    }
    return covered;
  }

  /// Where a chain may be fixed: on a plate that is held still and in plain view, clear of the screws.
  std::optional<Vec2> PickEye(int plate) {
    const Contour& contour = picture_.plates[plate].contour;
    const Rect& bounds = contour.Bounds();
    const Vec2 eye{random_.Range(bounds.min.x, bounds.max.x), random_.Range(bounds.min.y, bounds.max.y)};
    const auto hides = [&](const Plate& above) { return above.contour.Depth(eye) > -kSpotStep; };
    // Two screws hold the plate still, and each plate takes one chain end at most. The plates
    // later in the list lie above this one, so only they can hide the spot.
    const bool suits = ScrewsIn(plate) > 1 && !(chained_ & Only(plate)) && contour.Depth(eye) > kScrewMargin &&
                       std::none_of(picture_.plates.begin() + plate + 1, picture_.plates.end(), hides);
    return suits ? std::optional(eye) : std::nullopt;
  }

  bool AddChain() {
    constexpr int kTries = 3000;
    const int count = static_cast<int>(picture_.plates.size());
    // Both ends are random guesses and most conditions are strict, so many tries are allowed
    // before giving up.
    for (int i = 0; i < kTries; ++i) {
      const int a = random_.Range(0, count), b = random_.Range(0, count);
      const auto first = PickEye(a), last = PickEye(b);
      if (a == b || !first || !last) continue;
      const auto isCrossed = [&](const ScrewSpot& screw) {
        return DistanceToSegment(screw.position, *first, *last) < kHoleClearance;
      };
      const float length = Distance(*first, *last);
      if (length < kMinChain || length > kMaxChain || std::ranges::any_of(picture_.screws, isCrossed)) continue;
      step_.itemRopeModels.push_back({{At(*first), a}, {At(*last), b}});
      // The middle stands for the whole chain, so that later keys, bombs, wall holes and panes
      // keep their distance from it.
      items_.push_back((*first + *last) / 2);
      chained_ |= Only(a) | Only(b);
      return true;
    }
    return false;
  }

  bool AddKey() {
    const auto spot = PlaceItem(true);
    if (!spot) return false;
    step_.keyModels.push_back({.transModel = {.position = At(*spot)}});
    // Queues the locked hole along with the key, whose holeId is filled in by AddSpares.
    shelf_.push_back({.hasLock = true});
    return true;
  }

  bool AddBomb(int type) {
    const auto spot = PlaceItem(type != gameplay::BombModel::kCountsMoves);
    if (spot) step_.itemBoomModels.push_back({{.position = At(*spot)}, type, kUnsetFuse});
    return spot.has_value();
  }

  const Picture& picture_;
  gameplay::Step step_;
  Random random_;
  std::vector<HoleModel> shelf_;
  std::vector<Contour> panes_;
  std::vector<Vec2> items_;
  PlateSet special_ = 0;
  PlateSet chained_ = 0;
  Vec2 lastSpecial_;
};

}  // namespace

std::optional<gameplay::Step> Furnish(const Picture& picture, const Recipe& recipe, int spares, std::uint64_t seed) {
  Furnisher furnisher(picture, seed);
  // all_of stops at the first feature that does not fit, and the half-furnished step is dropped.
  const bool fits = std::ranges::all_of(recipe.features, [&](Feature feature) { return furnisher.Add(feature); });
  if (!fits || !furnisher.AddSpares(spares)) return std::nullopt;
  // Step() returns a reference, so the move spares a copy; the furnisher is not used after it.
  return std::move(furnisher.Step());
}

}  // namespace qf::levels
