#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/draw_list.h"

namespace qf::inline engine {

/// How far, in canvas units, filtering reaches past a quad's edge.
inline constexpr Vec2 kFilterReach{2, 2};

/// 0 for an empty rectangle.
float Area(const Rect& rect);
/// The smallest rectangle that holds both.
Rect Union(const Rect& a, const Rect& b);
/// The upright box around a quad's four corners.
Rect QuadBounds(std::span<const DrawList::Vertex> corners);
/// Adds the parts of `area` outside `cut` to `parts`: up to four bands around it, apart from each other. `area` may be
/// one of `parts`.
void AddOutside(Rect area, const Rect& cut, std::vector<Rect>& parts);
/// Of at least two areas, the two whose box grows least when they become one.
std::pair<std::size_t, std::size_t> CheapestToJoin(std::span<const Rect> areas);

/// A quad that paints otherwise in one list than in the one before: where it is, or, for a quad that went, where the
/// quads above it now start; and the box around it in both lists, or in the one that has it.
struct QuadChange {
  std::size_t quad;
  Rect bounds;
};

/// How two lists differ, quad by quad. Where they hold as many quads, each is paired with the one in its place; where
/// quads came or went at `place`, those below it are, and those above it with the one as far from the top, at the
/// place that leaves the least area to paint again.
struct QuadChanges {
  std::vector<QuadChange> quads;  // From the bottom.
  std::size_t place = 0;
  std::ptrdiff_t shift = 0;  // How many more quads the list has now.
  bool whole = false;        // Its size or background changed.
  // Where large opaque quads that paint alike in both lists, upright, hide all below them, from the bottom.
  struct Hider {
    std::size_t quad;
    Rect hides;
  };
  std::vector<Hider> hiders;

  /// Of `fewer`, the quads of the shorter list, how many at the bottom paint alike.
  std::size_t FirstChanged(std::size_t fewer) const;
  /// Where the quads that were the first `below` of the list before end now.
  std::size_t Follow(std::size_t below) const;
};

/// A quad paints alike in two lists when it has the same corners and style and the same page, and its batches the same
/// effects and masking, whatever other quads they hold: a large picture that starts or stops flashing takes or gives up
/// a batch of its own, which moves the batches above it, and changes only itself and the quads that share its batch.
/// `changes` is kept from call to call, so that it allocates nothing.
void FindChangedQuads(const DrawList& now, const DrawList& before, QuadChanges& changes);

/// Where two frames' pictures differ, as a few rectangles in canvas units (origin in the middle, y up), so that only
/// those need painting again. False when the whole picture must be: its size or background changed, or the changes
/// cover most of it. `areas` is kept from call to call.
bool FindChangedAreas(const DrawList& now, const QuadChanges& changes, std::vector<Rect>& areas);
bool FindChangedAreas(const DrawList& now, const DrawList& before, std::vector<Rect>& areas);

/// Cuts out of `parts`, where quad `quad` changed, what the hiders above it, and below `below`, hide: they hid the same
/// pixels in the list before. Leaves at most a few dozen parts.
void CutHidden(const QuadChanges& changes, std::size_t quad, std::vector<Rect>& parts,
               std::size_t below = std::numeric_limits<std::size_t>::max());

}  // namespace qf::inline engine
