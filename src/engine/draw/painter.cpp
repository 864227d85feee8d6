#include "engine/draw/painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qf::inline engine {
namespace {

using Vertex = DrawList::Vertex;

// About a sixth of the canvas. Painting more than this with a dearer shader than it needs costs a software rasteriser
// more than another draw call does.
constexpr float kLargeArea = 400'000;
// About a hundredth of the canvas. A smaller turned picture changes too little of the screen for the quads that cutting
// its corners takes.
constexpr float kLeastCutArea = 20'000;
// A cut is kept where the box round the quad is at least this many times the box round what is left: an upright
// quad's is not.
constexpr float kLeastBoxShrink = 1.05f;

// What is left of a quad after cuts across its picture's corners and along the four sides of a clip.
struct Polygon {
  // Each cut of a convex shape adds one corner at most: four, four across the corners and four along the clip's sides.
  // The rest is slack for a twisted quad.
  std::array<Vertex, 16> corners;
  std::size_t count = 0;

  // A corner where the last one or the first lies adds nothing: a piece of a radial fill is a triangle given as four
  // corners.
  void Add(const Vertex& corner) {
    if (count > 0 && (corners[count - 1].position == corner.position || corners[0].position == corner.position)) return;
    if (count < corners.size()) corners[count++] = corner;
  }

  // Keeps what lies on the inner side of a line, drawn through the corners' positions or their texels.
  Polygon Cut(Vec2 inwards, Vec2 pointOnEdge, Vec2 Vertex::*along = &Vertex::position) const {
    Polygon kept;
    for (std::size_t i = 0; i < count; ++i) {
      const Vertex& from = corners[i];
      const Vertex& to = corners[(i + 1) % count];
      const float fromDepth = Dot(from.*along - pointOnEdge, inwards);
      const float toDepth = Dot(to.*along - pointOnEdge, inwards);
      if (fromDepth >= 0) kept.Add(from);
      if ((fromDepth >= 0) == (toDepth >= 0)) continue;
      const float share = fromDepth / (fromDepth - toDepth);
      kept.Add({Lerp(from.position, to.position, share), Lerp(from.texel, to.texel, share),
                Lerp(from.place, to.place, share), from.style});
    }
    return kept;
  }
};

// The area of a convex shape, and of the box round it.
float AreaOf(const Polygon& shape) {
  float twice = 0;
  for (std::size_t i = 0; i < shape.count; ++i) {
    const Vec2 from = shape.corners[i].position, to = shape.corners[(i + 1) % shape.count].position;
    twice += from.x * to.y - to.x * from.y;
  }
  return std::abs(twice) / 2;
}

float BoxAreaOf(const Polygon& shape) {
  Rect box{shape.corners[0].position, shape.corners[0].position};
  for (std::size_t i = 1; i < shape.count; ++i) box = Enclosing(box, shape.corners[i].position);
  return box.Size().x * box.Size().y;
}

// The quad without the corners of its picture, cut across `leg` texels from each corner of `texels` along both sides,
// where the box round what is left is smaller by enough to be worth the quads that it takes: a turned quad's box grows
// round its corners.
std::optional<Polygon> WithoutCorners(std::span<const Vertex, 4> quad, const Rect& texels, float leg) {
  const Polygon whole{{quad[0], quad[1], quad[2], quad[3]}, quad.size()};
  if (AreaOf(whole) < kLeastCutArea) return {};
  Polygon cut = whole;
  for (const Vec2 corner : CornersOf(texels)) {
    // Inwards from the corner along both sides.
    const Vec2 inwards{corner.x == texels.min.x ? 1.f : -1.f, corner.y == texels.min.y ? 1.f : -1.f};
    cut = cut.Cut(inwards, {corner.x + inwards.x * leg, corner.y}, &Vertex::texel);
  }
  if (cut.count < 3 || BoxAreaOf(cut) * kLeastBoxShrink > BoxAreaOf(whole)) return {};
  return cut;
}

}  // namespace

void Painter::ClipTo(const Rect& canvasRect) { state_.clip = Intersection(state_.clip, canvasRect); }

bool Painter::Begin(const TexturePage* page, Color color, const Material& material, const Rect& bounds) {
  style_ = {.stain = material.stain,
            .additive = ToByte(material.additive),
            .grey = ToByte(std::max(material.grey, state_.grey)),
            .flash = ToByte(material.flash),
            .dissolve = ToByte(material.dissolve),
            .shine = ToByte(material.dissolve > 0 ? 0 : material.shine)};
  SetColor(color);
  if (style_.color[3] == 0 || material.dissolve >= 1 || IsEmpty(bounds)) return false;

  const Rect onCanvas = TransformedBounds(transform_, bounds);
  const Rect seen = Intersection(onCanvas, state_.clip);
  if (IsEmpty(seen)) return false;
  crossesClip_ = seen != onCanvas;
  bounds_ = crop_ = bounds;
  opaque_ = {};
  cutLeg_ = 0;

  const bool hasEffects = style_.stain || style_.grey || style_.flash || style_.dissolve || style_.shine;
  const float area = seen.Size().x * seen.Size().y;
  DrawList::Batch& batch = BatchFor(page, hasEffects, area);
  batch.hasEffects |= hasEffects;
  batch.area += area;
  if (page) {
    const auto used = batch.pages.begin() + batch.pageCount;
    const auto slot = std::find(batch.pages.begin(), used, page);
    if (slot == used) batch.pages[batch.pageCount++] = page;
    style_.sampler = slot - batch.pages.begin();
  }
  return true;
}

DrawList::Batch& Painter::BatchFor(const TexturePage* page, bool hasEffects, float area) {
  if (!list_.batches_.empty()) {
    DrawList::Batch& last = list_.batches_.back();
    const bool addsPage = page && std::ranges::find(last.pages, page) == last.pages.end();
    const int pageCount = last.pageCount + addsPage;
    const bool burdensBatch = last.area > kLargeArea && (addsPage || hasEffects > last.hasEffects);
    const bool burdensPicture = area > kLargeArea && (pageCount > (page ? 1 : 0) || last.hasEffects > hasEffects);
    if (pageCount <= DrawList::kMaxTextures && !burdensBatch && !burdensPicture && last.masking == state_.masking) {
      return last;
    }
  }
  return list_.batches_.emplace_back(
      DrawList::Batch{.firstQuad = static_cast<int>(list_.vertices_.size() / 4), .masking = state_.masking});
}

void Painter::SetColor(Color color) { style_.color = ToPixel(color.WithAlpha(color.a * state_.alpha)); }

void Painter::SetGlyphEdge(float edge) { style_.glyphEdge = std::max<std::uint8_t>(ToByte(edge), 1); }

void Painter::AddRect(const Rect& rect, const Rect& texels) {
  const Rect kept = Intersection(rect, crop_);
  if (IsEmpty(kept)) return;
  if (kept == rect) return AddQuad(CornersOf(rect), CornersOf(texels));
  const auto texelAt = [&](Vec2 point) { return texels.min + Quotient(point - rect.min, rect.Size()) * texels.Size(); };
  AddQuad(CornersOf(kept), CornersOf({texelAt(kept.min), texelAt(kept.max)}));
}

void Painter::AddQuad(const Corners& points, const Corners& texels) {
  Quad quad;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    Vec2 place;
    if (style_.dissolve) place = points[i] / state_.unit;
    if (style_.shine) place = Quotient(points[i] - bounds_.min, bounds_.Size());
    quad[i] = {transform_.Point(points[i]), texels[i], place, style_};
  }
  AddCovers(quad, texels);
  const auto isInside = [this](const Vertex& corner) { return state_.clip.Contains(corner.position); };
  const bool clips = crossesClip_ && !std::ranges::all_of(quad, isInside);
  const std::optional<Polygon> cut = cutLeg_ > 0 ? WithoutCorners(quad, cutTexels_, cutLeg_) : std::nullopt;
  if (!clips && !cut) return Push(quad);
  // Cutting the quads here, and not with the scissor, lets clipped and unclipped things share a draw call.
  Polygon shape = cut ? *cut : Polygon{{quad[0], quad[1], quad[2], quad[3]}, quad.size()};
  if (clips) {
    const Rect& clip = state_.clip;
    shape = shape.Cut({1, 0}, clip.min).Cut({0, 1}, clip.min).Cut({-1, 0}, clip.max).Cut({0, -1}, clip.max);
  }
  PushFan(std::span(shape.corners).first(shape.count));
}

void Painter::MarkOpaque(std::span<const Rect> texels) {
  opaque_ = {};
  std::copy_n(texels.begin(), std::min(texels.size(), opaque_.size()), opaque_.begin());
}

void Painter::AddCovers(const Quad& quad, const Corners& texels) {
  const DrawList::Style& style = style_;
  const bool letsLightThrough = style.color[3] < 255 || style.additive || style.dissolve || style.glyphEdge ||
                                state_.masking.shape || state_.masking.softness != Vec2{};
  if (letsLightThrough) return;
  for (const Rect& opaque : opaque_) {
    if (IsEmpty(opaque)) continue;
    if (const auto cover = CoverOf(quad, texels, opaque)) {
      list_.covers_.push_back({static_cast<int>(list_.vertices_.size() / 4), *cover});
    }
  }
}

std::optional<Painter::Corners> Painter::CoverOf(const Quad& quad, const Corners& texels, const Rect& opaque) const {
  const Vec2 low = quad[0].position, across = quad[1].position - low, up = quad[3].position - low;
  // Only a parallelogram maps its texels onto itself evenly.
  if (Length(quad[2].position - (low + across + up)) > 0.01f) return {};
  Vec2 from{0, 0}, to{1, 1};
  if (opaque != kEverywhere) {
    const Vec2 t0 = texels[0], t2 = texels[2];
    if (texels[1] != Vec2{t2.x, t0.y} || texels[3] != Vec2{t0.x, t2.y} || t0.x == t2.x || t0.y == t2.y) return {};
    const Rect spanned{{std::min(t0.x, t2.x), std::min(t0.y, t2.y)}, {std::max(t0.x, t2.x), std::max(t0.y, t2.y)}};
    const Rect seen = Intersection(spanned, opaque);
    if (IsEmpty(seen)) return {};
    // As shares of the quad's sides, which run from t0 to t2 whichever way the picture is turned.
    from = Quotient(seen.min - t0, t2 - t0);
    to = Quotient(seen.max - t0, t2 - t0);
  }
  const auto at = [&](float s, float t) { return low + across * s + up * t; };
  const Corners cover{at(from.x, from.y), at(to.x, from.y), at(to.x, to.y), at(from.x, to.y)};
  const auto isInside = [this](Vec2 corner) { return state_.clip.Contains(corner); };
  if (!crossesClip_ || std::ranges::all_of(cover, isInside)) return cover;
  // An upright cover is cut to the clip as its quad is; a turned one would not stay four-cornered.
  if (across.y != 0 || up.x != 0) return {};
  Rect upright{cover[0], cover[0]};
  for (const Vec2 corner : cover) upright = Enclosing(upright, corner);
  const Rect seen = Intersection(upright, state_.clip);
  if (IsEmpty(seen)) return {};
  return CornersOf(seen);
}

void Painter::PushFan(std::span<const Vertex> corners) {
  const std::size_t count = corners.size();
  for (std::size_t i = 1; i + 1 < count; i += 2) {
    Push({corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, count - 1)]});
  }
}

void Painter::Push(const Quad& quad) {
  list_.vertices_.insert(list_.vertices_.end(), quad.begin(), quad.end());
  ++list_.batches_.back().quadCount;
}

}  // namespace qf::inline engine
