#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/changed_areas.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/frame_target.h"
#include "engine/draw/texture_cache.h"

namespace qf::inline engine {

/// The pixels of a window that show the canvas: as large as fits, in the middle, with bars around it.
Rect Letterbox(Vec2 canvasSize, Vec2 windowSize);

/// Draws a list with OpenGL ES 3. One context must be current from its construction to its destruction. Throws
/// std::runtime_error when the shaders are missing, or, when it first draws with one of their variants, do not compile:
/// each variant is compiled when first needed, which keeps it from holding up the first frame.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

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
  std::size_t BackdropQuads() const;
  /// The rectangles of the window that the last `Present` painted, in pixels from the lower left.
  std::span<const Rect> PaintedPixels() const { return paintedPixels_; }
  /// Into a picture of that size, whatever the size of the window.
  Bitmap Capture(const DrawList& list, Vec2 size);
  /// In place of a frame that is not drawn: a still or hidden window still lets go of the compiler.
  void Rest();
  /// Whether the shader compiler is held, as it is until no variant has been linked for 5 s.
  bool HoldsCompiler() const { return lastLinked_.has_value(); }

 private:
  /// A variant of the one shader, with the places of its uniforms.
  struct Program {
    unsigned name;
    int canvasToClip, pageSize, softRect, softness, canvasToMask, maskStops, maskUvs, maskCutOut, fontSheetAspect, slot;
  };
  /// Copies pixels from a picture to the same places.
  struct CopyProgram {
    unsigned name;
    int pixelsToClip;
  };
  /// The values of the shader's switches: SAMPLES, EFFECTS and MASKED.
  using Variant = std::tuple<bool, bool, int>;

  const Program& ProgramFor(const DrawList::Batch& batch);
  Program Link(const Variant& variant) const;
  CopyProgram LinkCopy() const;
  void Upload(std::span<const DrawList::Vertex> vertices);
  /// Makes the indices of at least that many quads.
  void IndexQuads(std::size_t quads);
  /// Into the bound frame buffer, to the same places as they are in `picture`, a texture of the window's size: by
  /// drawing, for software GL copies by mapping both pictures, which waits for all painting queued so far.
  void CopyPixels(unsigned picture, std::span<const Rect> parts, Vec2 windowSize);
  /// Starts reading the pages that the list needs and that are not on the card yet, all at once. True when all can be
  /// bound without waiting; `wait` waits until they can.
  bool ExpectPages(const DrawList& list, bool wait = false);
  void DrawBatches(const DrawList& list);
  /// The batch's quads from `firstQuad` to `endQuad` (from the list's start) that reach the area, in runs that each
  /// sample one page (`DrawList::FindRuns`): the shader has no variant of more samplers, for each variant that software
  /// GL compiles holds a megabyte or more.
  void DrawRuns(const DrawList& list, const DrawList::Batch& batch, int firstQuad, int endQuad, const Rect& area);
  /// Quads of the batch that sample its page in `slot`, or none.
  void DrawRun(const DrawList& list, const DrawList::Batch& batch, std::uint8_t slot, int firstQuad, int quadCount);
  /// Samples the run's page at its finest level alone where none of the quads shows more of the texels of the page's
  /// copy on the card on a pixel than the filtering reads from that level alone, else by its levels.
  void ChooseFiltering(const DrawList& list, const DrawList::Batch& batch, int firstQuad, int quadCount);
  /// Paints `changedAreas_` into the bound frame buffer, each from the backdrop where there is one.
  void PaintAreas(const DrawList& list, Vec2 windowSize);
  /// Paints the list's first quads into the backdrop, then binds `target` again.
  void PaintBackdrop(const DrawList& list, Vec2 windowSize, unsigned target);
  void DropBackdrop();
  /// Notes where each quad that changed between the two lists changed, for the next backdrop, and where the backdrop
  /// no longer shows what its quads paint.
  void WatchChanges(const DrawList& list, Vec2 windowSize);
  /// Where quads came or went, gives each part the number of quads below its changes in the new list, and lets go of a
  /// part whose backdrop can no longer say.
  void FollowQuads();
  /// `now` in `Time::RealNow()`.
  void LetGoOfUnusedBackdrop(double now);
  void SetMasking(const Program& program, const DrawList::Masking& masking);
  /// Lets go of pages, and of the shader compiler, that have gone unused for a while.
  void EndFrame();
  /// True when it let go of the compiler.
  bool ReleaseIdleCompiler();

  std::string vertexSource_, fragmentSource_;
  std::map<Variant, Program> programs_;
  std::optional<double> lastLinked_;  // In Time::RealNow(), while the compiler is held.
  TextureCache textures_;
  unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  unsigned finestLevelSampler_ = 0;
  std::size_t indexedQuads_ = 0;
  std::optional<CopyProgram> copyProgram_;
  unsigned copyArray_ = 0, copyBuffer_ = 0;
  std::vector<Vec2> copyPoints_;
  FrameTarget kept_;
  std::optional<Vec2> paintedInPlace_;  // The size of the window that keeps its picture, once painted whole.
  std::vector<Rect> changedAreas_;
  QuadChanges changes_;
  std::vector<Rect> visibleParts_;
  std::vector<Rect> paintedPixels_;
  // A part of the screen that changes, and how many quads lie below all its changes.
  struct Region {
    Rect area;
    std::size_t below;
  };
  /// Among the regions seen, which stay apart; `cut` leaves the part that a much lower change shares with a higher one
  /// to the lower, else overlapping parts become one.
  void AddRegion(Region region, bool cut = true);
  /// Makes one of two regions below the same quads that lie side by side along a whole edge.
  static void JoinAdjoining(std::vector<Region>& regions);
  /// How many quads lie between the changes below which two regions are.
  static std::size_t QuadsApart(const Region& a, const Region& b);
  void AddStale(Rect stale);
  // In each of its regions, apart, the quads below all that changed there over a run of frames, painted once: each
  // changed area starts from a copy of it there and paints only the quads above.
  FrameTarget backdrop_;
  std::vector<Region> regions_;  // None while there is no backdrop.
  // In canvas units, apart: where the backdrop no longer shows what its quads paint, and areas paint from nothing.
  std::vector<Rect> stale_;
  // Of the areas of a frame, a part, and how many quads the backdrop holds there: 0 to paint from nothing.
  struct Piece {
    Rect area;
    std::size_t backdropQuads;
  };
  std::vector<Piece> pieces_;
  std::vector<Rect> partsOfArea_;
  std::vector<DrawList::Run> runs_;
  // Over the frames that have changed one after the other: how many, and the regions that changed.
  int changedInARow_ = 0;
  std::vector<Region> seen_;
  double lastChanged_ = 0, backdropUsed_ = 0;  // In Time::RealNow().
  std::optional<std::chrono::steady_clock::time_point> waitingSince_;
};

}  // namespace qf::inline engine
