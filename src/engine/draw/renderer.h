#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/backdrop.h"
#include "engine/draw/batch_drawer.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/change_watch.h"
#include "engine/draw/changed_areas.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/frame_target.h"
#include "engine/draw/letterbox.h"
#include "engine/draw/shader_variants.h"
#include "engine/draw/texture_cache.h"

namespace qf::inline engine {

/// Draws a list with OpenGL ES 3. One context must be current from its construction to its destruction. Throws
/// std::runtime_error when the shaders are missing, or, when it first draws with one of their variants, do not compile:
/// each variant is compiled when first needed, which keeps it from holding up the first frame.
class Renderer {
 public:
  Renderer() = default;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Into the bound frame buffer, whose size is given in pixels.
  void Draw(const DrawList& list, Vec2 windowSize);
  /// Into the bound frame buffer, the window's: paints again only where `list` differs from `shown`, the list that the
  /// last call presented. `repaint` paints all. Where `windowKeepsPicture`, the window holds the last call's picture
  /// still and is painted in place; otherwise the picture is kept apart, for the window's is undefined after a swap,
  /// and copied to it whole. False, having drawn nothing, while pages that the list needs are still being read.
  bool Present(const DrawList& list, const DrawList& shown, Vec2 windowSize, bool repaint,
               bool windowKeepsPicture = false);
  /// The most quads that the backdrop holds in any part of the screen: in each part that changes, those below all its
  /// changes, once frames have changed one after the other for a while. 0 while there is no backdrop.
  std::size_t BackdropQuads() const { return watch_.MostQuadsBelow(); }
  /// The rectangles of the window that the last `Present` painted, in pixels from the lower left.
  std::span<const Rect> PaintedPixels() const { return paintedPixels_; }
  /// Into a picture of that size, whatever the size of the window.
  Bitmap Capture(const DrawList& list, Vec2 size);
  /// In place of a frame that is not drawn: a still or hidden window still lets go of the compiler.
  void Rest();
  /// Whether the shader compiler is held, as it is until no variant has been linked for 5 s.
  bool HoldsCompiler() const { return shaders_.HoldsCompiler(); }

 private:
  /// Starts reading the pages that the list needs and that are not on the card yet, all at once. True when all can be
  /// bound without waiting; `wait` waits until they can.
  bool ExpectPages(const DrawList& list, bool wait = false);
  /// False while the list's pages are still being read, for a little while, unless `wait`.
  bool PagesAreReady(const DrawList& list, Vec2 windowSize, bool wait);
  /// Binds the picture that is painted: the window's, where it keeps its picture, or the one kept apart. True when
  /// it is new, and must be painted whole.
  bool BindPicture(Vec2 windowSize, bool windowKeepsPicture);
  /// Paints the list whole, or only its changed areas, each from the backdrop where there is one. Where
  /// `partsArePainted`, the backdrop's parts show this frame already, as a backdrop painted in place leaves them.
  void Paint(const DrawList& list, Vec2 windowSize, bool isPartial, bool partsArePainted);
  /// Cuts `changedAreas_` into pieces, each painted from the backdrop or from nothing, and finds their draws, leaving
  /// out the backdrop's parts where `partsArePainted`. False when they would take so many more draws than painting all
  /// that all is painted.
  bool FindPieces(const DrawList& list, Vec2 windowSize, bool partsArePainted);
  /// Paints the pieces into the bound frame buffer.
  void PaintPieces(const DrawList& list, Vec2 windowSize);
  void PaintBackdrop(const DrawList& list, Vec2 windowSize, unsigned target, bool inPlace);
  /// Lets go of pages, and of the shader compiler, that have gone unused for a while.
  void EndFrame();

  ShaderVariants shaders_;
  TextureCache textures_;
  BatchDrawer drawer_{textures_, shaders_};
  ChangeWatch watch_;
  Backdrop backdrop_{drawer_};
  FrameTarget kept_;
  std::optional<Vec2> paintedInPlace_;  // The size of the window that keeps its picture, once painted whole.
  QuadChanges changes_;
  std::vector<Rect> changedAreas_;
  std::vector<AreaPiece> pieces_;
  std::vector<BatchDrawer::QuadDraw> draws_, wholeDraws_;
  std::vector<std::size_t> piecesDrawsEnd_;  // Where each piece's draws end in `draws_`.
  std::vector<Rect> paintedPixels_;
  std::optional<std::chrono::steady_clock::time_point> waitingSince_;
};

}  // namespace qf::inline engine
