#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

// An outline is a closed polygon that does not cross itself, in either winding. A ring is one outline that reaches its
// inner edge along a cut of no width.
namespace qf::inline engine {

using Outline = std::vector<Vec2>;

/// Positive when the points go anticlockwise.
float SignedArea(std::span<const Vec2> outline);

Rect BoundsOf(std::span<const Vec2> points);

bool OutlineContains(std::span<const Vec2> outline, Vec2 point);

/// Anticlockwise convex pieces of at most `maxPoints` points that together cover the outline. Of an outline that
/// crosses itself, only a part may be covered.
std::vector<Outline> SplitConvex(std::span<const Vec2> outline, int maxPoints);

}  // namespace qf::inline engine
