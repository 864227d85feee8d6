#include "engine/draw/changed_areas.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/draw/draw_list.h"
#include "engine/draw/rect_math.h"

namespace qf::inline engine {
namespace {

// Each area is painted in a pass of its own, and each pass draws every batch that reaches it.
constexpr std::size_t kMostAreas = 16;
// Beyond this share of the screen, one whole painting costs about as much as several partial ones: with software GL
// the pixels cost most.
constexpr float kMostCovered = 0.8f;
// Two areas become one when the box around both paints at most this share more than the two do.
constexpr float kJoinWaste = 0.1f;
// A change is cut around opaque quads above it of at least this share of the screen, into at most so many parts:
// smaller covers would cut it into many passes for little.
constexpr float kLeastCoverShare = 0.01f;
constexpr std::size_t kMostHiddenParts = 24;

using Vertex = DrawList::Vertex;
using Batch = DrawList::Batch;

const TexturePage* PageOf(const Batch& batch, std::uint8_t slot) {
  return slot < batch.pageCount ? batch.pages[slot] : nullptr;
}

// Whether a quad paints alike in two lists, whichever batches hold it: the same corners and style, the same page, and
// the same effects and masking. A batch of other quads may give the same page another slot.
bool PaintAlike(std::span<const Vertex> quad, const Batch& batch, std::span<const Vertex> was, const Batch& wasBatch) {
  if (batch.hasEffects != wasBatch.hasEffects || !(batch.masking == wasBatch.masking)) return false;
  for (std::size_t corner = 0; corner < quad.size(); ++corner) {
    Vertex other = was[corner];
    if (PageOf(batch, quad[corner].style.sampler) != PageOf(wasBatch, other.style.sampler)) return false;
    other.style.sampler = quad[corner].style.sampler;
    if (std::memcmp(&quad[corner], &other, sizeof(Vertex)) != 0) return false;
  }
  return true;
}

// Finds the batch that holds each quad asked for, the quads asked for in rising order.
class BatchFinder {
 public:
  explicit BatchFinder(std::span<const Batch> batches) : batches_(batches) {}

  const Batch* operator()(std::size_t quad) {
    while (next_ < batches_.size() &&
           static_cast<std::size_t>(batches_[next_].firstQuad + batches_[next_].quadCount) <= quad) {
      ++next_;
    }
    return next_ < batches_.size() && static_cast<std::size_t>(batches_[next_].firstQuad) <= quad ? &batches_[next_]
                                                                                                  : nullptr;
  }

 private:
  std::span<const Batch> batches_;
  std::size_t next_ = 0;
};

// Pairs quads of two lists, from the bottom, and tells whether each pair paints alike.
class Comparer {
 public:
  Comparer(const DrawList& now, const DrawList& before)
      : now_(now.Vertices()), before_(before.Vertices()), holds_(now.Batches()), held_(before.Batches()) {}

  bool Alike(std::size_t quad, std::size_t was) {
    const Batch* const holds = holds_(quad);
    const Batch* const held = held_(was);
    return holds && held && PaintAlike(now_.subspan(quad * 4, 4), *holds, before_.subspan(was * 4, 4), *held);
  }

 private:
  std::span<const Vertex> now_, before_;
  BatchFinder holds_, held_;
};

// Where quads came or went, the place that leaves the least to paint again, each quad below it paired with the one in
// its place and each above with the one as far from the top: a few sparkles that come and go in the middle of a page
// leave the quads above them their partners.
std::size_t PlaceOfShift(const DrawList& now, const DrawList& before) {
  const std::span<const Vertex> vertices = now.Vertices(), old = before.Vertices();
  const std::size_t count = vertices.size() / 4, wasCount = old.size() / 4;
  const std::size_t fewer = std::min(count, wasCount), added = count - fewer, went = wasCount - fewer;
  const auto area = [](std::span<const Vertex> all, std::size_t quad) {
    return Area(QuadBounds(all.subspan(quad * 4, 4)));
  };
  const auto pairCost = [&](Comparer& pairs, std::size_t quad, std::size_t was) {
    if (pairs.Alike(quad, was)) return 0.f;
    return Area(Union(QuadBounds(vertices.subspan(quad * 4, 4)), QuadBounds(old.subspan(was * 4, 4))));
  };
  // Kept from call to call, by place: what the quads below it cost paired in place, and what the quads of `now` from
  // it on cost paired from the top, or, of both lists, left alone.
  thread_local std::vector<float> below, fromTop, aloneFrom, wentFrom;
  below.assign(fewer + 1, 0);
  Comparer inPlace(now, before);
  for (std::size_t quad = 0; quad < fewer; ++quad) below[quad + 1] = below[quad] + pairCost(inPlace, quad, quad);
  fromTop.assign(count + 1, 0);
  Comparer fromTheTop(now, before);
  for (std::size_t quad = added; quad < count; ++quad) fromTop[quad] = pairCost(fromTheTop, quad, quad - added + went);
  for (std::size_t quad = count; quad-- > added;) fromTop[quad] += fromTop[quad + 1];
  aloneFrom.assign(count + 1, 0);
  for (std::size_t quad = count; quad-- > 0;) aloneFrom[quad] = aloneFrom[quad + 1] + area(vertices, quad);
  wentFrom.assign(wasCount + 1, 0);
  for (std::size_t was = wasCount; was-- > 0;) wentFrom[was] = wentFrom[was + 1] + area(old, was);
  const auto cost = [&](std::size_t place) {
    return below[place] + aloneFrom[place] - aloneFrom[place + added] + wentFrom[place] - wentFrom[place + went] +
           fromTop[place + added];
  };
  std::size_t best = 0;
  for (std::size_t place = 1; place <= fewer; ++place) {
    if (cost(place) < cost(best)) best = place;
  }
  return best;
}

// Calls `changed` with each change, from the bottom: pairs below `place` that paint otherwise, the quads that went or
// came there, and pairs above them that paint otherwise.
template <class Changed>
void ForEachChange(const DrawList& now, const DrawList& before, std::size_t place, Changed changed) {
  const std::span<const Vertex> vertices = now.Vertices(), old = before.Vertices();
  const std::size_t count = vertices.size() / 4, wasCount = old.size() / 4;
  const std::size_t fewer = std::min(count, wasCount), added = count - fewer, went = wasCount - fewer;
  const auto bounds = [](std::span<const Vertex> all, std::size_t quad) {
    return QuadBounds(all.subspan(quad * 4, 4));
  };
  Comparer pairs(now, before);
  for (std::size_t quad = 0; quad < place; ++quad) {
    if (!pairs.Alike(quad, quad)) changed({quad, Union(bounds(vertices, quad), bounds(old, quad))});
  }
  for (std::size_t was = place; was < place + went; ++was) changed({place, bounds(old, was)});
  for (std::size_t quad = place; quad < place + added; ++quad) changed({quad, bounds(vertices, quad)});
  for (std::size_t quad = place + added, was = place + went; quad < count; ++quad, ++was) {
    if (!pairs.Alike(quad, was)) changed({quad, Union(bounds(vertices, quad), bounds(old, was))});
  }
}

// Whether one box around both paints little more than the two would: a glow and the picture over it, say, but not
// two small things at opposite corners of a large one's box.
bool JoinCheaply(const Rect& a, const Rect& b) {
  const float apart = Area(a) + Area(b) - Area(Intersection(a, b));
  return Area(Union(a, b)) <= apart * (1 + kJoinWaste);
}

// Adds the rectangle so that the areas keep apart, each pixel painted once: joined to one it overlaps where the box
// around both wastes little, else cut into the pieces that lie outside the others. When there are too many, the
// last is joined to the one that grows least.
void Add(std::vector<Rect>& areas, Rect area, std::vector<Rect>& pieces) {
  for (bool joined = true; joined;) {
    joined = false;
    for (auto other = areas.begin(); other != areas.end(); ++other) {
      if (!other->Overlaps(area) || !JoinCheaply(*other, area)) continue;
      area = Union(area, *other);
      areas.erase(other);
      joined = true;
      break;
    }
  }
  pieces.assign(1, area);
  for (const Rect& other : areas) {
    const std::size_t count = pieces.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (pieces[i].Overlaps(other)) {
        AddOutside(pieces[i], other, pieces);
        pieces[i] = {};
      }
    }
    std::erase_if(pieces, IsEmpty);
  }
  for (const Rect& piece : pieces) {
    if (areas.size() < kMostAreas) {
      areas.push_back(piece);
      continue;
    }
    float leastGrowth = std::numeric_limits<float>::max();
    Rect* best = nullptr;
    for (Rect& other : areas) {
      const float growth = Area(Union(other, piece)) - Area(other);
      if (growth < leastGrowth) leastGrowth = growth, best = &other;
    }
    *best = Union(*best, piece);
  }
}

}  // namespace

float Area(const Rect& rect) { return IsEmpty(rect) ? 0 : rect.Size().x * rect.Size().y; }

Rect Union(const Rect& a, const Rect& b) { return Enclosing(Enclosing(a, b.min), b.max); }

Rect QuadBounds(std::span<const DrawList::Vertex> corners) {
  Rect bounds{corners[0].position, corners[0].position};
  for (const DrawList::Vertex& corner : corners.subspan(1)) bounds = Enclosing(bounds, corner.position);
  return bounds;
}

void AddOutside(Rect area, const Rect& cut, std::vector<Rect>& parts) {
  const Rect inner = Intersection(area, cut);
  const Rect bands[] = {{area.min, {area.max.x, inner.min.y}},
                        {{area.min.x, inner.max.y}, area.max},
                        {{area.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
                        {{inner.max.x, inner.min.y}, {area.max.x, inner.max.y}}};
  for (const Rect& band : bands) {
    if (!IsEmpty(band)) parts.push_back(band);
  }
}

std::pair<std::size_t, std::size_t> CheapestToJoin(std::span<const Rect> areas) {
  std::pair<std::size_t, std::size_t> best{0, 1};
  float leastGrowth = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < areas.size(); ++i) {
    for (std::size_t j = i + 1; j < areas.size(); ++j) {
      const float growth = Area(Union(areas[i], areas[j])) - Area(areas[i]) - Area(areas[j]);
      if (growth < leastGrowth) leastGrowth = growth, best = {i, j};
    }
  }
  return best;
}

std::size_t QuadChanges::Follow(std::size_t below) const {
  if (below <= place || shift == 0) return below;
  if (shift > 0) return below + static_cast<std::size_t>(shift);
  return std::max(place, below - static_cast<std::size_t>(-shift));
}

std::size_t QuadChanges::FirstChanged(std::size_t fewer) const {
  if (whole) return 0;
  return quads.empty() ? fewer : quads.front().quad;
}

void FindChangedQuads(const DrawList& now, const DrawList& before, QuadChanges& changes) {
  changes.quads.clear();
  changes.whole = now.CanvasSize() != before.CanvasSize() || now.Background() != before.Background();
  const std::size_t count = now.Vertices().size() / 4, wasCount = before.Vertices().size() / 4;
  changes.shift = static_cast<std::ptrdiff_t>(count) - static_cast<std::ptrdiff_t>(wasCount);
  changes.place = changes.shift == 0 ? count : PlaceOfShift(now, before);
  ForEachChange(now, before, changes.place, [&changes](const QuadChange& change) { changes.quads.push_back(change); });
  // The covers that can hide a change below them.
  changes.hiders.clear();
  const float least = kLeastCoverShare * now.CanvasSize().x * now.CanvasSize().y;
  for (const DrawList::Cover& cover : now.Covers()) {
    const auto& corners = cover.corners;
    const bool isUpright = corners[0].x == corners[3].x && corners[1].x == corners[2].x &&
                           corners[0].y == corners[1].y && corners[2].y == corners[3].y;
    const Rect hides = Enclosing({corners[0], corners[0]}, corners[2]);
    const auto quad = static_cast<std::size_t>(cover.quad);
    if (isUpright && Area(hides) >= least &&
        std::ranges::equal_range(changes.quads, quad, {}, &QuadChange::quad).empty()) {
      changes.hiders.push_back({quad, hides});
    }
  }
}

void CutHidden(const QuadChanges& changes, std::size_t quad, std::vector<Rect>& parts, std::size_t below) {
  const auto above = std::ranges::upper_bound(changes.hiders, quad, {}, &QuadChanges::Hider::quad);
  for (auto hider = above; hider != changes.hiders.end() && hider->quad < below && parts.size() < kMostHiddenParts;
       ++hider) {
    const std::size_t count = parts.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!parts[i].Overlaps(hider->hides)) continue;
      AddOutside(parts[i], hider->hides, parts);
      parts[i] = {};
    }
    std::erase_if(parts, IsEmpty);
  }
}

bool FindChangedAreas(const DrawList& now, const QuadChanges& changes, std::vector<Rect>& areas) {
  areas.clear();
  if (changes.whole) return false;
  // Kept from call to call too.
  thread_local std::vector<Rect> parts, pieces;
  const Rect screen{now.CanvasSize() * -0.5f, now.CanvasSize() * 0.5f};
  for (const QuadChange& change : changes.quads) {
    const Rect changed = Intersection(screen, Inflated(change.bounds, kFilterReach));
    if (IsEmpty(changed)) continue;
    parts.assign(1, changed);
    CutHidden(changes, change.quad, parts);
    for (const Rect& part : parts) Add(areas, part, pieces);
  }
  float covered = 0;
  for (const Rect& area : areas) covered += Area(area);
  return covered <= kMostCovered * Area(screen);
}

bool FindChangedAreas(const DrawList& now, const DrawList& before, std::vector<Rect>& areas) {
  thread_local QuadChanges changes;
  FindChangedQuads(now, before, changes);
  return FindChangedAreas(now, changes, areas);
}

}  // namespace qf::inline engine
