#include "engine/draw/changed_areas.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>

#include "engine/draw/draw_list.h"
#include "engine/draw/rect_math.h"

namespace qf::inline engine {
namespace {

// Each area is painted in a pass of its own, and each pass draws every batch that reaches it.
constexpr std::size_t kMostAreas = 16;
// Beyond this share of the screen, one whole painting costs less than several partial ones.
constexpr float kMostCovered = 0.5f;
// A change of one quad that covers this share of the screen, such as turning rays, is worth a backdrop of what lies
// below it.
constexpr float kLargeChange = 0.125f;
// Filtering reaches a little past a quad's edge.
constexpr Vec2 kBleed{2, 2};
// Two areas become one when the box around both paints at most this share more than the two do.
constexpr float kJoinWaste = 0.1f;

float Area(const Rect& rect) { return IsEmpty(rect) ? 0 : rect.Size().x * rect.Size().y; }

Rect Union(const Rect& a, const Rect& b) { return Enclosing(Enclosing(a, b.min), b.max); }

// Batches that draw their quads the same way, however many; their `area` follows the quads.
bool DrawTheSameWay(const DrawList::Batch& a, const DrawList::Batch& b) {
  return a.pages == b.pages && a.pageCount == b.pageCount && a.hasEffects == b.hasEffects && a.masking == b.masking;
}

// Batches that only painted other quads draw the same way.
bool DrawAlike(const DrawList::Batch& a, const DrawList::Batch& b) {
  return a.firstQuad == b.firstQuad && a.quadCount == b.quadCount && DrawTheSameWay(a, b);
}

Rect QuadBounds(std::span<const DrawList::Vertex> corners) {
  Rect bounds{corners[0].position, corners[0].position};
  for (const DrawList::Vertex& corner : corners.subspan(1)) bounds = Enclosing(bounds, corner.position);
  return bounds;
}

// Whether one box around both paints little more than the two would: a glow and the picture over it, say, but not
// two small things at opposite corners of a large one's box.
bool JoinCheaply(const Rect& a, const Rect& b) {
  const float apart = Area(a) + Area(b) - Area(Intersection(a, b));
  return Area(Union(a, b)) <= apart * (1 + kJoinWaste);
}

// Puts the part of `area` that lies outside `cut` into `pieces`: up to four bands around it.
void AddOutside(Rect area, const Rect& cut, std::vector<Rect>& pieces) {
  const Rect inner = Intersection(area, cut);
  const Rect bands[] = {{area.min, {area.max.x, inner.min.y}},
                        {{area.min.x, inner.max.y}, area.max},
                        {{area.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
                        {{inner.max.x, inner.min.y}, {area.max.x, inner.max.y}}};
  for (const Rect& band : bands) {
    if (!IsEmpty(band)) pieces.push_back(band);
  }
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

std::size_t FirstChangedQuad(const DrawList& now, const DrawList& before) {
  if (now.CanvasSize() != before.CanvasSize() || now.Background() != before.Background()) return 0;
  const std::span<const DrawList::Vertex> vertices = now.Vertices(), old = before.Vertices();
  std::size_t limit = std::min(vertices.size(), old.size()) / 4;
  // Below the first batch that draws otherwise, the quads are drawn alike.
  const auto [batch, was] = std::ranges::mismatch(now.Batches(), before.Batches(), DrawAlike);
  if (batch != now.Batches().end()) limit = std::min(limit, static_cast<std::size_t>(batch->firstQuad));
  if (was != before.Batches().end()) limit = std::min(limit, static_cast<std::size_t>(was->firstQuad));
  for (std::size_t quad = 0; quad < limit; ++quad) {
    if (std::memcmp(&vertices[quad * 4], &old[quad * 4], 4 * sizeof(DrawList::Vertex)) != 0) return quad;
  }
  return limit;
}

bool FindChangedAreas(const DrawList& now, const DrawList& before, std::vector<Rect>& areas,
                      BackdropChanges* backdrop) {
  areas.clear();
  BackdropChanges unused;
  BackdropChanges& below = backdrop ? *backdrop : unused;
  const std::size_t backdropWas = below.quads;
  below.areas.clear();
  below.isPartial = true;
  const std::span<const DrawList::Vertex> vertices = now.Vertices(), old = before.Vertices();
  const std::span<const DrawList::Batch> batches = now.Batches(), wereBatches = before.Batches();
  below.firstLargeChange = vertices.size() / 4;
  if (now.CanvasSize() != before.CanvasSize() || now.Background() != before.Background()) {
    below.isPartial = false;
    return false;
  }
  // Kept from call to call too.
  thread_local std::vector<Rect> pieces;
  const Rect screen{now.CanvasSize() * -0.5f, now.CanvasSize() * 0.5f};
  const float largeChange = kLargeChange * Area(screen);
  const auto quadOf = [](std::span<const DrawList::Vertex> list, std::size_t quad) {
    return list.subspan(quad * 4, 4);
  };
  const auto add = [&](const Rect& changed, std::size_t quad, bool isBelow) {
    const Rect area = Intersection(screen, Inflated(changed, kBleed));
    if (IsEmpty(area)) return;
    Add(areas, area, pieces);
    if (isBelow) Add(below.areas, area, pieces);
    if (Area(area) >= largeChange) below.firstLargeChange = std::min(below.firstLargeChange, quad);
  };
  const auto compare = [&](std::size_t quad, std::size_t wasQuad) {
    const auto corners = quadOf(vertices, quad), was = quadOf(old, wasQuad);
    if (std::memcmp(corners.data(), was.data(), corners.size_bytes()) != 0) {
      add(Union(QuadBounds(corners), QuadBounds(was)), quad, wasQuad < backdropWas);
    }
  };
  const auto covers = [&](const std::vector<Rect>& changes) {
    float covered = 0;
    for (const Rect& area : changes) covered += Area(area);
    return covered > kMostCovered * Area(screen);
  };

  if (batches.size() != wereBatches.size() || !std::ranges::equal(batches, wereBatches, DrawTheSameWay)) {
    // The backdrop's quads may still be drawn alike, below the first batch that draws otherwise.
    const auto [batch, was] = std::ranges::mismatch(batches, wereBatches, DrawAlike);
    const auto alikeBelow = static_cast<std::size_t>(std::min(batch == batches.end() ? INT_MAX : batch->firstQuad,
                                                              was == wereBatches.end() ? INT_MAX : was->firstQuad));
    if (alikeBelow < backdropWas) {
      below.isPartial = false;
      return false;
    }
    for (std::size_t quad = 0; quad < backdropWas; ++quad) compare(quad, quad);
    below.isPartial = !covers(below.areas);
    return false;
  }
  // One batch may have gained or lost quads, as a particle system does: the quads after it are compared with those
  // that were as many places away.
  const DrawList::Batch* grown = nullptr;
  for (std::size_t i = 0; i < batches.size(); ++i) {
    if (batches[i].quadCount == wereBatches[i].quadCount) continue;
    if (grown) {
      below.isPartial = false;
      return false;
    }
    grown = &batches[i];
  }

  const std::size_t quads = vertices.size() / 4;
  if (!grown) {
    for (std::size_t quad = 0; quad < quads; ++quad) compare(quad, quad);
  } else {
    const auto first = static_cast<std::size_t>(grown->firstQuad);
    const auto count = static_cast<std::size_t>(grown->quadCount);
    const auto wasCount = static_cast<std::size_t>(wereBatches[grown - batches.data()].quadCount);
    // The backdrop's quads move with the batch below them; one that it cuts through is painted again whole.
    if (first + wasCount <= backdropWas) {
      below.quads = backdropWas + count - wasCount;
    } else if (first < backdropWas) {
      below.isPartial = false;
    }
    for (std::size_t quad = 0; quad < first; ++quad) compare(quad, quad);
    // Within the batch: the quads alike from its start, then those from its end, and what is left over between.
    std::size_t same = 0;
    while (same < std::min(count, wasCount) &&
           std::memcmp(quadOf(vertices, first + same).data(), quadOf(old, first + same).data(),
                       4 * sizeof(DrawList::Vertex)) == 0) {
      ++same;
    }
    for (std::size_t fromEnd = 1; same + fromEnd <= std::min(count, wasCount); ++fromEnd) {
      compare(first + count - fromEnd, first + wasCount - fromEnd);
    }
    const bool gained = count > wasCount;
    const std::size_t extra = gained ? count - wasCount : wasCount - count;
    for (std::size_t quad = first + same; quad < first + same + extra; ++quad) {
      add(QuadBounds(quadOf(gained ? vertices : old, quad)), first + same, first + wasCount <= backdropWas);
    }
    for (std::size_t quad = first + count; quad < quads; ++quad) compare(quad, quad + wasCount - count);
  }
  below.isPartial = below.isPartial && !covers(below.areas);
  return !covers(areas);
}

}  // namespace qf::inline engine
