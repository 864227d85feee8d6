#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace qf::levels {

/// The edge of a plate where it lies on the wall, for measuring how far things keep clear of it.
class Contour {
 public:
  Contour() = default;
  /// `outline` is in the plate's own units. The cut by which a ring reaches its inner edge is not an edge.
  Contour(std::span<const Vec2> outline, const Affine& toWorld);

  const std::vector<Vec2>& Points() const { return points_; }
  const Rect& Bounds() const { return bounds_; }
  Vec2 Centroid() const { return centroid_; }

  /// The distance to the edge: positive inside, negative outside. Beyond `kReach` outside it is only a bound.
  float Depth(Vec2 point) const;
  /// The two overlap, or come closer than `gap`.
  bool Touches(const Contour& other, float gap) const;

  static constexpr float kReach = 1;

 private:
  struct Edge {
    Vec2 from;
    Vec2 to;
  };

  std::vector<Vec2> points_;
  std::vector<Edge> edges_;
  Rect bounds_;
  Vec2 centroid_;
};

Affine Placement(Vec2 position, Vec2 scale, float degrees);
Rect Grown(const Rect& rect, float margin);
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);
/// The heading of `direction`, in degrees anticlockwise from the right.
float Heading(Vec2 direction);
constexpr Vec2 Mirrored(Vec2 point) { return {-point.x, point.y}; }

}  // namespace qf::levels
