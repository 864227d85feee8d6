#include "engine/physics/outline.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace qf::inline engine {
namespace {

/// Corners that turn by less than this (twice their triangle's area) count as straight.
constexpr float kStraight = 1e-5f;

float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - b); }

Vec2 Before(const Outline& outline, std::size_t i) { return outline[(i + outline.size() - 1) % outline.size()]; }
Vec2 After(const Outline& outline, std::size_t i) { return outline[(i + 1) % outline.size()]; }

void DropStraightCorners(Outline& outline) {
  for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
    if (std::abs(Turn(Before(outline, i), outline[i], After(outline, i))) > kStraight) {
      ++i;
    } else {
      outline.erase(outline.begin() + i);
      i = 0;
    }
  }
}

bool IsEar(const Outline& outline, std::size_t i) {
  const Vec2 a = Before(outline, i), b = outline[i], c = After(outline, i);
  if (Turn(a, b, c) <= 0) return false;
  return std::ranges::none_of(outline, [&](Vec2 p) {
    if (p == a || p == b || p == c) return false;
    return Turn(a, b, p) > -kStraight && Turn(b, c, p) > -kStraight && Turn(c, a, p) > -kStraight;
  });
}

/// Always clips the ear with the shortest cut, which keeps the triangles compact.
std::vector<Outline> Triangulate(Outline outline) {
  std::vector<Outline> triangles;
  for (DropStraightCorners(outline); outline.size() >= 3; DropStraightCorners(outline)) {
    std::optional<std::size_t> best;
    float shortest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const float cut = Distance(Before(outline, i), After(outline, i));
      if (cut < shortest && IsEar(outline, i)) {
        best = i;
        shortest = cut;
      }
    }
    if (!best) break;
    triangles.push_back({Before(outline, *best), outline[*best], After(outline, *best)});
    outline.erase(outline.begin() + *best);
  }
  return triangles;
}

bool IsConvex(const Outline& piece) {
  for (std::size_t i = 0; i < piece.size(); ++i) {
    if (Turn(Before(piece, i), piece[i], After(piece, i)) < -kStraight) return false;
  }
  return true;
}

/// The two pieces as one, when they share an edge and make a convex whole.
std::optional<Outline> Join(const Outline& a, const Outline& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) {
      if (a[i] != After(b, j) || After(a, i) != b[j]) continue;
      Outline whole;
      for (std::size_t k = 1; k < a.size(); ++k) whole.push_back(a[(i + k) % a.size()]);
      for (std::size_t k = 1; k < b.size(); ++k) whole.push_back(b[(j + k) % b.size()]);
      return IsConvex(whole) ? std::optional(whole) : std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

float SignedArea(std::span<const Vec2> outline) {
  float twice = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
  return twice / 2;
}

Rect BoundsOf(std::span<const Vec2> points) {
  if (points.empty()) return {};
  Rect bounds{points[0], points[0]};
  for (Vec2 point : points) {
    bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
    bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
  }
  return bounds;
}

bool OutlineContains(std::span<const Vec2> outline, Vec2 point) {
  bool inside = false;
  for (std::size_t i = 0, previous = outline.size() - 1; i < outline.size(); previous = i++) {
    // Always from the lower end, so that the two sides of a ring's cut give the very same answer.
    Vec2 low = outline[i], high = outline[previous];
    if (low.y > high.y) std::swap(low, high);
    if (low.y <= point.y && point.y < high.y && Cross(high - low, point - low) > 0) inside = !inside;
  }
  return inside;
}

std::vector<Outline> SplitConvex(std::span<const Vec2> outline, int maxPoints) {
  Outline anticlockwise(outline.begin(), outline.end());
  if (SignedArea(outline) < 0) std::ranges::reverse(anticlockwise);

  // The last triangles are the large ones in the middle. Growing from them keeps long edges in one piece.
  std::vector<Outline> pieces = Triangulate(std::move(anticlockwise));
  std::ranges::reverse(pieces);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    for (std::size_t j = i + 1; j < pieces.size() && std::ssize(pieces[i]) < maxPoints; ++j) {
      if (std::optional<Outline> whole = Join(pieces[i], pieces[j])) {
        pieces[i] = std::move(*whole);
        pieces.erase(pieces.begin() + j);
        j = i;
      }
    }
  }
  return pieces;
}

}  // namespace qf::inline engine
