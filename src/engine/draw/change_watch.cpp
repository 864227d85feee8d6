#include "engine/draw/change_watch.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>

#include "engine/draw/letterbox.h"
#include "engine/draw/rect_math.h"

namespace qf::inline engine {
namespace {

// A backdrop costs a painting of the window's size and its memory, worth it only under what moves without a pause:
// this many frames in a row, each changed within the next's time.
constexpr int kChangedFramesBeforeBackdrop = 30;
// In the game's real time, which is the clock's in the window, and which a driver or a test moves as the game would see
// it: a frame that a slow test checks pixel by pixel still follows the one before.
constexpr double kMostSecondsBetweenChangedFrames = 0.1;
// Parts unchanged for this long are let go.
constexpr double kKeepStillPartsSeconds = 5;
// A change below the backdrop larger than this share of the screen lets it go; a smaller one, a cloud drifting at the
// back of a page, leaves it out of date where it is, and is painted from nothing there.
constexpr float kSmallChangeBelow = 0.1f;
// Once that share of the backdrop is out of date, it is painted again.
constexpr float kMostStale = 0.25f;
constexpr std::size_t kMostStaleAreas = 8;
// Parts of the screen that change, each with the quads below all its changes, looked at over a run of frames.
constexpr std::size_t kMostParts = 16;
// Two changes that overlap, this many quads apart in the list or fewer, share a part; further apart, they are cut.
constexpr std::size_t kQuadsApartToCut = 8;
// Round a change, what its quads' filtering reaches and a pixel more, as areas are painted in whole pixels.
constexpr Vec2 kStaleMargin{4, 4};

// How many quads lie between the changes below which two parts are.
std::size_t QuadsApart(const ChangingPart& a, const ChangingPart& b) {
  return std::max(a.below, b.below) - std::min(a.below, b.below);
}

Rect Screen(const DrawList& list) { return {list.CanvasSize() * -0.5f, list.CanvasSize() * 0.5f}; }

}  // namespace

// Their edges meet exactly, as all parts are snapped to whole pixels and cut along each other's edges.
void JoinAdjoining(std::vector<ChangingPart>& parts) {
  const auto adjoin = [](const Rect& a, const Rect& b) {
    const bool sideBySide = a.min.y == b.min.y && a.max.y == b.max.y && (a.max.x == b.min.x || b.max.x == a.min.x);
    const bool oneOnTheOther = a.min.x == b.min.x && a.max.x == b.max.x && (a.max.y == b.min.y || b.max.y == a.min.y);
    return sideBySide || oneOnTheOther;
  };
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < parts.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < parts.size() && !joined; ++j) {
        if (parts[i].below != parts[j].below || !adjoin(parts[i].area, parts[j].area)) continue;
        parts[i].area = Union(parts[i].area, parts[j].area);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
      }
    }
  }
}

void ChangeWatch::Watch(const DrawList& list, const QuadChanges& changes, std::size_t firstChanged, bool paintsWhole,
                        const Rect& view, double now) {
  if (now - lastChanged_ > kMostSecondsBetweenChangedFrames) changedInARow_ = 0, seen_.clear();
  FollowQuads(changes);
  // A change above the backdrop's quads where it is leaves it as it is; so does a small one below them, which is
  // painted from nothing there until too much is. In a frame painted whole, each part whose quads changed goes.
  if (paintsWhole) std::erase_if(parts_, [&](const ChangingPart& part) { return part.below > firstChanged; });
  if (changes.whole) {
    AddSeen({Screen(list), 0});
  } else {
    NoteChanges(list, changes, view);
  }
  if (parts_.empty()) stale_.clear();
}

// Over each run of so many frames that change one after the other, the parts of the screen that changed, each with
// the quads below all its changes, go into a backdrop, so that it follows what moves.
bool ChangeWatch::EndFrame(std::size_t firstChanged, std::size_t quadCount, double now) {
  if (firstChanged == 0) changedInARow_ = 0, seen_.clear();
  if (firstChanged > 0 && firstChanged < quadCount) {
    ++changedInARow_;
    lastChanged_ = now;
  }
  if (changedInARow_ < kChangedFramesBeforeBackdrop || changedInARow_ % kChangedFramesBeforeBackdrop != 0) return false;
  std::erase_if(seen_, [](const ChangingPart& part) { return part.below == 0; });
  const bool isNew = !seen_.empty();
  if (isNew) {
    parts_ = seen_;
    JoinAdjoining(parts_);
  }
  seen_.clear();
  return isNew;
}

void ChangeWatch::Rest(double now) {
  if (!parts_.empty() && now - lastChanged_ > kKeepStillPartsSeconds) Forget();
}

bool ChangeWatch::IsMostlyStale(Vec2 canvasSize) const {
  float share = 0;
  for (const Rect& stale : stale_) share += Area(stale) / (canvasSize.x * canvasSize.y);
  return !parts_.empty() && share > kMostStale;
}

std::size_t ChangeWatch::MostQuadsBelow() const {
  std::size_t most = 0;
  for (const ChangingPart& part : parts_) most = std::max(most, part.below);
  return most;
}

void ChangeWatch::Forget() {
  parts_.clear();
  stale_.clear();
}

void ChangeWatch::CutIntoPieces(std::span<const Rect> areas, std::vector<AreaPiece>& pieces) {
  pieces.clear();
  std::vector<Rect>& cutParts = partsOfArea_;
  const auto cut = [&cutParts](const Rect& away) {
    const std::size_t count = cutParts.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!cutParts[i].Overlaps(away)) continue;
      AddOutside(cutParts[i], away, cutParts);
      cutParts[i] = {};
    }
    std::erase_if(cutParts, IsEmpty);
  };
  for (const Rect& area : areas) {
    for (const ChangingPart& part : parts_) {
      if (!part.area.Overlaps(area)) continue;
      cutParts.assign(1, Intersection(area, part.area));
      for (const Rect& stale : stale_) cut(stale);
      for (const Rect& piece : cutParts) pieces.push_back({piece, part.below});
    }
  }
  for (const Rect& area : areas) {
    cutParts.assign(1, area);
    for (const ChangingPart& part : parts_) cut(part.area);
    for (const Rect& piece : cutParts) pieces.push_back({piece, 0});
    for (const Rect& stale : stale_) {
      if (stale.Overlaps(area)) pieces.push_back({Intersection(area, stale), 0});
    }
  }
}

void ChangeWatch::NoteChanges(const DrawList& list, const QuadChanges& changes, const Rect& view) {
  const Rect screen = Screen(list);
  const float small = kSmallChangeBelow * Area(screen);
  for (const auto& [index, bounds] : changes.quads) {
    const Rect reached = Intersection(screen, Inflated(bounds, kFilterReach));
    if (IsEmpty(reached)) continue;
    // What is seen past the opaque quads above, below `below`, with a margin round it, in whole pixels.
    const auto seen = [&](std::size_t below) {
      visibleParts_.assign(1, reached);
      CutHidden(changes, index, visibleParts_, below);
      for (Rect& part : visibleParts_) {
        part = Snapped(Intersection(screen, Inflated(part, kStaleMargin - kFilterReach)), list.CanvasSize(), view);
      }
    };
    // What opaque quads above hide needs no backdrop.
    seen(std::numeric_limits<std::size_t>::max());
    for (const Rect& part : visibleParts_) AddSeen({part, index});
    // A large change below a part's quads lets that part go; a small one leaves it out of date there. What a cover in
    // the backdrop hides leaves it as it was, but not what a cover above it hides, which shows when the cover goes.
    for (auto part = parts_.begin(); part != parts_.end();) {
      if (index >= part->below || !part->area.Overlaps(Inflated(reached, kStaleMargin))) {
        ++part;
        continue;
      }
      seen(part->below);
      for (Rect& visible : visibleParts_) visible = Intersection(visible, part->area);
      std::erase_if(visibleParts_, IsEmpty);
      float area = 0;
      for (const Rect& visible : visibleParts_) area += Area(visible);
      if (area > small) {
        part = parts_.erase(part);
        continue;
      }
      for (const Rect& visible : visibleParts_) AddStale(visible);
      ++part;
    }
  }
}

void ChangeWatch::FollowQuads(const QuadChanges& changes) {
  if (changes.shift == 0) return;
  // A part whose backdrop holds some of the quads that went, and none above them, cannot tell them from those below.
  const std::size_t went = changes.shift < 0 ? static_cast<std::size_t>(-changes.shift) : 0;
  std::erase_if(parts_, [&](const ChangingPart& part) {
    return part.below > changes.place && part.below <= changes.place + went;
  });
  for (ChangingPart& part : parts_) part.below = changes.Follow(part.below);
  for (ChangingPart& part : seen_) part.below = changes.Follow(part.below);
}

void ChangeWatch::AddSeen(ChangingPart added, bool cut) {
  for (auto other = seen_.begin(); other != seen_.end();) {
    if (!other->area.Overlaps(added.area)) {
      ++other;
      continue;
    }
    // Parts that overlap are one, below the lower of the two changes, where the two lie close in the list.
    if (!cut || QuadsApart(added, *other) <= kQuadsApartToCut) {
      added = {Union(added.area, other->area), std::min(added.below, other->below)};
      seen_.erase(other);
      other = seen_.begin();
      continue;
    }
    // Otherwise what they share goes to the lower, so that a small change far down the list, a cloud drifting at the
    // back, leaves the parts round it the quads below their own changes.
    std::vector<Rect> bands;
    if (other->below < added.below) {
      AddOutside(added.area, other->area, bands);
      for (const Rect& band : bands) AddSeen({band, added.below});
      return;
    }
    const ChangingPart higher = *other;
    seen_.erase(other);
    AddOutside(higher.area, added.area, bands);
    for (const Rect& band : bands) seen_.push_back({band, higher.below});
    other = seen_.begin();
  }
  seen_.push_back(added);
  if (seen_.size() <= kMostParts) return;
  // Too many: of two close in the list, whose box reaches no part far from them, those whose box grows least together
  // become one, which may then overlap others, and becomes one with them (those may reach further still, at a cost
  // to the speed only). Where no two are, the smallest goes without a backdrop: joined to one far apart, it would
  // leave that one's area the backdrop of the lower.
  std::optional<std::pair<std::size_t, std::size_t>> cheapest;
  float leastGrowth = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < seen_.size(); ++i) {
    for (std::size_t j = i + 1; j < seen_.size(); ++j) {
      if (QuadsApart(seen_[i], seen_[j]) > kQuadsApartToCut) continue;
      const ChangingPart both{Union(seen_[i].area, seen_[j].area), std::min(seen_[i].below, seen_[j].below)};
      const float growth = Area(both.area) - Area(seen_[i].area) - Area(seen_[j].area);
      if (growth >= leastGrowth) continue;
      const auto reachesFar = [&](const ChangingPart& other) {
        return other.area.Overlaps(both.area) && QuadsApart(other, both) > kQuadsApartToCut;
      };
      if (std::ranges::none_of(seen_, reachesFar)) leastGrowth = growth, cheapest = {{i, j}};
    }
  }
  if (!cheapest) {
    seen_.erase(std::ranges::min_element(seen_, {}, [](const ChangingPart& part) { return Area(part.area); }));
    return;
  }
  const auto [first, second] = *cheapest;
  const ChangingPart joined{Union(seen_[first].area, seen_[second].area),
                            std::min(seen_[first].below, seen_[second].below)};
  seen_.erase(seen_.begin() + static_cast<std::ptrdiff_t>(second));
  seen_.erase(seen_.begin() + static_cast<std::ptrdiff_t>(first));
  AddSeen(joined, false);
}

void ChangeWatch::AddStale(Rect stale) {
  for (auto other = stale_.begin(); other != stale_.end();) {
    if (other->Overlaps(stale)) {
      stale = Union(stale, *other);
      stale_.erase(other);
      other = stale_.begin();
    } else {
      ++other;
    }
  }
  stale_.push_back(stale);
  if (stale_.size() <= kMostStaleAreas) return;
  const auto [first, second] = CheapestToJoin(stale_);
  const Rect joined = Union(stale_[first], stale_[second]);
  stale_.erase(stale_.begin() + static_cast<std::ptrdiff_t>(second));
  stale_.erase(stale_.begin() + static_cast<std::ptrdiff_t>(first));
  AddStale(joined);
}

}  // namespace qf::inline engine
