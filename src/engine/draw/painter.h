#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/draw/draw_list.h"
#include "engine/draw/material.h"
#include "engine/draw/rect_math.h"

namespace qf::inline engine {

/// Turns what drawables describe into the quads and batches of a draw list: transforms, fades, culls and clips them.
class Painter {
 public:
  /// Anticlockwise from the lower left.
  using Corners = std::array<Vec2, 4>;

  /// What a subtree inherits.
  struct State {
    Affine rootToCanvas;
    float unit = 1;
    float alpha = 1;
    float grey = 0;
    Rect clip;
    DrawList::Masking masking;
  };

  Painter(DrawList& list, const State& state) : list_(list), state_(state) {}

  State& GetState() { return state_; }
  /// The length of one design unit here: 1 in the canvas, less in the world.
  float Unit() const { return state_.unit; }

  /// Points that follow are in this space, which is given as a node's world matrix is.
  void SetSpace(const Affine& worldMatrix) { transform_ = state_.rootToCanvas * worldMatrix; }
  void ClipTo(const Rect& canvasRect);

  /// Starts a picture that stays within `bounds`. False when none of it would be seen: add nothing then.
  bool Begin(const TexturePage* page, Color color, const Material& material, const Rect& bounds);
  /// Until the next `Begin`:
  void SetColor(Color color);
  /// The quads are glyphs, whose edge lies at this value of their distance field.
  void SetGlyphEdge(float edge);
  /// Nothing is painted outside this rectangle. Holds for `AddRect` only.
  void CropTo(const Rect& rect) { crop_ = rect; }
  /// Until the next `Begin`: the picture lets nothing through within these texels of its page, or, without them,
  /// anywhere (a flat colour). Where its quads are seen at full strength, they hide what lies below.
  void MarkOpaque(std::span<const Rect> texels);
  void MarkOpaque() { opaque_ = {kEverywhere}; }
  /// Until the next `Begin`: the picture on these texels of its page shows nothing within `leg` texels of a corner,
  /// counted along both sides. A large quad of it leaves those corners out where that makes the box round it smaller
  /// by a twentieth, as turning does, and so changes less of the screen as it turns.
  void CutCorners(const Rect& texels, float leg) { cutTexels_ = texels, cutLeg_ = leg; }

  /// `texels.min` belongs to the rectangle's lower left corner, and `texels.max` to its upper right.
  void AddRect(const Rect& rect, const Rect& texels);
  void AddQuad(const Corners& points, const Corners& texels);

 private:
  using Quad = std::array<DrawList::Vertex, 4>;

  static constexpr Rect kEverywhere{{-1e30f, -1e30f}, {1e30f, 1e30f}};

  /// The parts of the quad through which nothing below shows, where there are any to tell.
  void AddCovers(const Quad& quad, const Corners& texels);
  std::optional<Corners> CoverOf(const Quad& quad, const Corners& texels, const Rect& opaque) const;

  DrawList::Batch& BatchFor(const TexturePage* page, bool hasEffects, float area);
  /// A convex shape, as the quads of a fan from its first corner.
  void PushFan(std::span<const DrawList::Vertex> corners);
  void Push(const Quad& quad);

  DrawList& list_;
  State state_;
  Affine transform_;
  DrawList::Style style_;
  Rect bounds_;
  Rect crop_;
  bool crossesClip_ = false;
  std::array<Rect, 2> opaque_{};  // Empty ones stand for none.
  Rect cutTexels_;
  float cutLeg_ = 0;
};

}  // namespace qf::inline engine
