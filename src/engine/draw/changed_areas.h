#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/draw_list.h"

namespace qf::inline engine {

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

/// A quad paints alike in two lists when it has the same corners and style and the same page, and its batches the same
/// effects and masking, whatever other quads they hold: a large picture that starts or stops flashing takes or gives up
/// a batch of its own, which moves the batches above it, and changes only itself and the quads that share its batch.
///
/// Where two frames' pictures differ, as a few rectangles in canvas units (origin in the middle, y up), so that only
/// those need painting again. False when the whole picture must be: its size, background or number of quads changed,
/// or the changes cover most of it. `areas` is kept from call to call, so that it allocates nothing.
bool FindChangedAreas(const DrawList& now, const DrawList& before, std::vector<Rect>& areas);

/// The quads, of those that both lists have, that paint otherwise in `now`, from the bottom. `quads` is kept from call
/// to call.
void FindChangedQuads(const DrawList& now, const DrawList& before, std::vector<std::size_t>& quads);

/// How many quads at the bottom of both lists are painted alike. The number of quads of the shorter list when all are.
std::size_t FirstChangedQuad(const DrawList& now, const DrawList& before);

}  // namespace qf::inline engine
