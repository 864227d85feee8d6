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
// Beyond this share of the screen, one whole painting costs less than several partial ones.
constexpr float kMostCovered = 0.5f;
// Filtering reaches a little past a quad's edge.
constexpr Vec2 kBleed{2, 2};
// Two areas become one when the box around both paints at most this share more than the two do.
constexpr float kJoinWaste = 0.1f;

// Batches that only painted other quads draw the same way; their `area` follows the quads.
bool DrawAlike(const DrawList::Batch& a, const DrawList::Batch& b) {
  return a.firstQuad == b.firstQuad && a.quadCount == b.quadCount && a.pages == b.pages && a.pageCount == b.pageCount &&
         a.hasEffects == b.hasEffects && a.masking == b.masking;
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

bool FindChangedAreas(const DrawList& now, const DrawList& before, std::vector<Rect>& areas) {
  areas.clear();
  const std::span<const DrawList::Vertex> vertices = now.Vertices(), old = before.Vertices();
  if (now.CanvasSize() != before.CanvasSize() || now.Background() != before.Background() ||
      vertices.size() != old.size() || !std::ranges::equal(now.Batches(), before.Batches(), DrawAlike)) {
    return false;
  }
  // Kept from call to call too.
  thread_local std::vector<Rect> pieces;
  const Rect screen{now.CanvasSize() * -0.5f, now.CanvasSize() * 0.5f};
  for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
    const auto quad = vertices.subspan(first, 4), was = old.subspan(first, 4);
    if (std::memcmp(quad.data(), was.data(), quad.size_bytes()) == 0) continue;
    const Rect changed = Intersection(screen, Inflated(Union(QuadBounds(quad), QuadBounds(was)), kBleed));
    if (!IsEmpty(changed)) Add(areas, changed, pieces);
  }
  float covered = 0;
  for (const Rect& area : areas) covered += Area(area);
  return covered <= kMostCovered * Area(screen);
}

}  // namespace qf::inline engine
