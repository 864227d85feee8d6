#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace qf::inline engine {

class DrawList;

/// What changed in the first quads of a frame, those that a backdrop holds.
struct BackdropChanges {
  /// In: how many quads of the frame before it holds. Out: how many of the new frame are the same ones, as a batch
  /// among them may have gained or lost quads.
  std::size_t quads = 0;
  /// Where they changed, in the same units as the frame's areas; kept from call to call.
  std::vector<Rect> areas;
  /// False when the backdrop must be painted whole.
  bool isPartial = true;
  /// The first quad of the new frame whose change alone covers a large part of the screen, such as turning rays; the
  /// number of quads when none does.
  std::size_t firstLargeChange = 0;
};

/// Where two frames' pictures differ, as a few rectangles in canvas units (origin in the middle, y up), so that only
/// those need painting again. False when the whole picture must be: its size, background or batches changed, or the
/// changes cover most of it. `areas` is kept from call to call, so that it allocates nothing.
/// With `backdrop`, it also says what changed in the backdrop's quads.
bool FindChangedAreas(const DrawList& now, const DrawList& before, std::vector<Rect>& areas,
                      BackdropChanges* backdrop = nullptr);

/// How many quads at the bottom of both lists are painted alike: the same quads, drawn the same way. The number of
/// quads of the shorter list when all are.
std::size_t FirstChangedQuad(const DrawList& now, const DrawList& before);

}  // namespace qf::inline engine
