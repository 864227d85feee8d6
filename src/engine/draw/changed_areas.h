#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace qf::inline engine {

class DrawList;

/// Where two frames' pictures differ, as a few rectangles in canvas units (origin in the middle, y up), so that only
/// those need painting again. False when the whole picture must be: its size, background or batches changed, or the
/// changes cover most of it. `areas` is kept from call to call, so that it allocates nothing.
bool FindChangedAreas(const DrawList& now, const DrawList& before, std::vector<Rect>& areas);

/// How many quads at the bottom of both lists are painted alike: the same quads, drawn the same way. The number of
/// quads of the shorter list when all are.
std::size_t FirstChangedQuad(const DrawList& now, const DrawList& before);

}  // namespace qf::inline engine
