#include "engine/draw/changed_areas.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/draw/draw_list.h"
#include "engine/draw/rect_math.h"

namespace qf::inline engine {
namespace {

constexpr std::size_t kMostAreas = 8;
// Beyond this share of the screen, one whole painting costs less than several partial ones.
constexpr float kMostCovered = 0.5f;
// Filtering reaches a little past a quad's edge.
constexpr Vec2 kBleed{2, 2};

float Area(const Rect& rect) { return IsEmpty(rect) ? 0 : rect.Size().x * rect.Size().y; }

Rect Union(const Rect& a, const Rect& b) { return Enclosing(Enclosing(a, b.min), b.max); }

// Batches that only painted other quads draw the same way; their `area` follows the quads.
bool DrawAlike(const DrawList::Batch& a, const DrawList::Batch& b) {
  return a.firstQuad == b.firstQuad && a.quadCount == b.quadCount && a.pages == b.pages && a.pageCount == b.pageCount &&
         a.hasEffects == b.hasEffects && a.masking == b.masking;
}

Rect QuadBounds(std::span<const DrawList::Vertex> corners) {
  Rect bounds{corners[0].position, corners[0].position};
  for (const DrawList::Vertex& corner : corners.subspan(1)) bounds = Enclosing(bounds, corner.position);
  return bounds;
}

// Joins the new rectangle to one it touches; when there are too many, to the one that grows least.
void Add(std::vector<Rect>& areas, Rect area) {
  for (;;) {
    const auto touching = std::ranges::find_if(areas, [&](const Rect& other) { return other.Overlaps(area); });
    if (touching == areas.end()) break;
    area = Union(area, *touching);
    areas.erase(touching);
  }
  if (areas.size() < kMostAreas) return areas.push_back(area);
  float leastGrowth = std::numeric_limits<float>::max();
  Rect* best = nullptr;
  for (Rect& other : areas) {
    const float growth = Area(Union(other, area)) - Area(other);
    if (growth < leastGrowth) leastGrowth = growth, best = &other;
  }
  *best = Union(*best, area);
}

}  // namespace

bool FindChangedAreas(const DrawList& now, const DrawList& before, std::vector<Rect>& areas) {
  areas.clear();
  const std::span<const DrawList::Vertex> vertices = now.Vertices(), old = before.Vertices();
  if (now.CanvasSize() != before.CanvasSize() || now.Background() != before.Background() ||
      vertices.size() != old.size() || !std::ranges::equal(now.Batches(), before.Batches(), DrawAlike)) {
    return false;
  }
  const Rect screen{now.CanvasSize() * -0.5f, now.CanvasSize() * 0.5f};
  for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
    const auto quad = vertices.subspan(first, 4), was = old.subspan(first, 4);
    if (std::memcmp(quad.data(), was.data(), quad.size_bytes()) == 0) continue;
    const Rect changed = Intersection(screen, Inflated(Union(QuadBounds(quad), QuadBounds(was)), kBleed));
    if (!IsEmpty(changed)) Add(areas, changed);
  }
  float covered = 0;
  for (const Rect& area : areas) covered += Area(area);
  return covered <= kMostCovered * Area(screen);
}

}  // namespace qf::inline engine
