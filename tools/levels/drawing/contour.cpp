/*
 * Places a plate's outline in the world and measures points and other outlines against it. The
 * constructor moves the points once and derives bounds, centroid and edges from them; Depth and
 * Touches only read these, and Touches relies on Depth for nearness.
 */
#include "levels/drawing/contour.h"

#include <limits>

#include "engine/physics/outline.h"

namespace qf::levels {

Contour::Contour(std::span<const Vec2> outline, const Affine& toWorld) {
  for (const Vec2 point : outline) points_.push_back(toWorld.Point(point));
  bounds_ = BoundsOf(points_);
  float doubleArea = 0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const Edge edge{points_[i], points_[(i + 1) % points_.size()]};
    const float cross = Cross(edge.from, edge.to);
    doubleArea += cross;
    centroid_ += (edge.from + edge.to) * cross;
    // A ring's cut is walked once each way, so the second pass removes the first and is not stored
    // itself.
    const auto cut = std::erase_if(edges_, [&](const Edge& e) { return e.from == edge.to && e.to == edge.from; });
    if (cut == 0) edges_.push_back(edge);
  }
  // The sum holds six times the area times the centroid, and its sign cancels, so either winding
  // will do.
  if (doubleArea != 0) centroid_ = centroid_ / (3 * doubleArea);
}

float Contour::Depth(Vec2 point) const {
  if (!Grown(bounds_, kReach).Contains(point)) return -kReach;
  float distance = std::numeric_limits<float>::max();
  for (const Edge& edge : edges_) distance = std::min(distance, DistanceToSegment(point, edge.from, edge.to));
  return OutlineContains(points_, point) ? distance : -distance;
}

// `gap` must not exceed kReach, because Depth answers -kReach for all points farther off.
bool Contour::Touches(const Contour& other, float gap) const {
  if (!Grown(bounds_, gap).Overlaps(other.bounds_)) return false;
  const auto reaches = [gap](const Contour& a, const Contour& b) {
    return std::ranges::any_of(a.points_, [&](Vec2 point) { return b.Depth(point) > -gap; });
  };
  if (reaches(*this, other) || reaches(other, *this)) return true;
  // Two bars crossed like a plus may have no corner near each other, so crossing edges are looked
  // for too.
  const auto straddles = [](const Edge& a, const Edge& b) {
    return Cross(a.to - a.from, b.from - a.from) * Cross(a.to - a.from, b.to - a.from) < 0;
  };
  return std::ranges::any_of(edges_, [&](const Edge& a) {
    return std::ranges::any_of(other.edges_, [&](const Edge& b) { return straddles(a, b) && straddles(b, a); });
  });
}

Affine Placement(Vec2 position, Vec2 scale, float degrees) {
  return {Rotated({scale.x, 0}, degrees), Rotated({0, scale.y}, degrees), position};
}

Rect Grown(const Rect& rect, float margin) {
  return {rect.min - Vec2{margin, margin}, rect.max + Vec2{margin, margin}};
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float share = along == Vec2{} ? 0 : Clamp01(Dot(point - from, along) / Dot(along, along));
  return Distance(point, from + along * share);
}

float Heading(Vec2 direction) { return ToDegrees(std::atan2(direction.y, direction.x)); }

}  // namespace qf::levels
