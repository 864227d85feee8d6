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

// Calls `changed` with each quad, of those that both lists have, that paints otherwise in `now`, from the bottom,
// until it returns false.
template <class Changed>
void ForEachChanged(const DrawList& now, const DrawList& before, Changed changed) {
  const std::span<const Vertex> vertices = now.Vertices(), old = before.Vertices();
  const std::size_t count = std::min(vertices.size(), old.size()) / 4;
  const std::span<const Batch> batches = now.Batches(), wasBatches = before.Batches();
  std::size_t batch = 0, wasBatch = 0;
  const auto holder = [](std::span<const Batch> all, std::size_t& index, std::size_t quad) {
    while (index < all.size() && static_cast<std::size_t>(all[index].firstQuad + all[index].quadCount) <= quad) ++index;
    return index < all.size() && static_cast<std::size_t>(all[index].firstQuad) <= quad ? &all[index] : nullptr;
  };
  for (std::size_t quad = 0; quad < count; ++quad) {
    const Batch* const holds = holder(batches, batch, quad);
    const Batch* const held = holder(wasBatches, wasBatch, quad);
    const bool alike =
        holds && held && PaintAlike(vertices.subspan(quad * 4, 4), *holds, old.subspan(quad * 4, 4), *held);
    if (!alike && !changed(quad)) return;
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

std::size_t FirstChangedQuad(const DrawList& now, const DrawList& before) {
  if (now.CanvasSize() != before.CanvasSize() || now.Background() != before.Background()) return 0;
  std::size_t first = std::min(now.Vertices().size(), before.Vertices().size()) / 4;
  ForEachChanged(now, before, [&first](std::size_t quad) {
    first = quad;
    return false;
  });
  return first;
}

bool FindChangedAreas(const DrawList& now, const DrawList& before, std::vector<Rect>& areas) {
  areas.clear();
  const std::span<const Vertex> vertices = now.Vertices(), old = before.Vertices();
  if (now.CanvasSize() != before.CanvasSize() || now.Background() != before.Background() ||
      vertices.size() != old.size()) {
    return false;
  }
  // Kept from call to call too.
  thread_local std::vector<Rect> pieces;
  const Rect screen{now.CanvasSize() * -0.5f, now.CanvasSize() * 0.5f};
  ForEachChanged(now, before, [&](std::size_t quad) {
    const Rect changed = Intersection(
        screen,
        Inflated(Union(QuadBounds(vertices.subspan(quad * 4, 4)), QuadBounds(old.subspan(quad * 4, 4))), kBleed));
    if (!IsEmpty(changed)) Add(areas, changed, pieces);
    return true;
  });
  float covered = 0;
  for (const Rect& area : areas) covered += Area(area);
  return covered <= kMostCovered * Area(screen);
}

void FindChangedQuads(const DrawList& now, const DrawList& before, std::vector<std::size_t>& quads) {
  quads.clear();
  ForEachChanged(now, before, [&quads](std::size_t quad) {
    quads.push_back(quad);
    return true;
  });
}

}  // namespace qf::inline engine
