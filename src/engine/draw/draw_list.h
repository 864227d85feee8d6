#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/bitmap.h"

namespace qf::inline engine {

class Node;
class Drawable;
class Painter;
class Scene;
struct SpriteFrame;
struct TexturePage;

/// Everything that one frame shows, as quads in canvas units, back to front. Made without GL. Keep a list from frame to
/// frame: it then allocates nothing.
class DrawList {
 public:
  static constexpr int kMaxTextures = 4;
  static constexpr std::uint8_t kNoSampler = 255;

  /// The values that all corners of a quad share; the shaders read them as three groups of four bytes.
  struct Style {
    Pixel color{};
    std::uint8_t sampler = kNoSampler, stain = 0, glyphEdge = 0, additive = 0;
    std::uint8_t grey = 0, flash = 0, dissolve = 0, shine = 0;
  };

  struct Vertex {
    Vec2 position;
    Vec2 texel;
    Vec2 place;  // Within the whole picture: design units while it dissolves, else from 0 to 1.
    Style style;
  };

  /// The masking that is left to the shader. Hard rectangles are cut out of the quads themselves.
  struct Masking {
    Rect softRect;
    Vec2 softness;
    const SpriteFrame* shape = nullptr;
    Affine canvasToShape;                // To 0..1 across the shape.
    Vec2 shapeSliceLow, shapeSliceHigh;  // The same way.
    bool cutOut = false;

    bool operator==(const Masking&) const = default;
  };

  /// Quads drawn with one variant of the shader and one masking, from up to four pages.
  struct Batch {
    int firstQuad = 0;
    int quadCount = 0;
    std::array<const TexturePage*, kMaxTextures> pages{};
    int pageCount = 0;
    bool hasEffects = false;
    float area = 0;  // Roughly how much it paints, in canvas units squared.
    Masking masking;

    bool operator==(const Batch&) const = default;
  };

  /// Of a batch's quads, those that one draw call paints: all that sample a page sample the one in `slot`, and
  /// `kNoSampler` where none does. Each draw samples one page, as software GL samples every sampler of a variant of
  /// the shader for every pixel.
  struct Run {
    std::uint8_t slot;
    int firstQuad, quadCount;

    bool operator==(const Run&) const = default;
  };

  /// Where a quad hides all below it, for nothing shows through it there: a part of the quad, anticlockwise.
  struct Cover {
    int quad;
    std::array<Vec2, 4> corners;
  };

  /// Leaves out all that lies under a picture hiding the whole canvas.
  void Build(const Scene& scene);

  /// True when both would paint the same picture.
  bool operator==(const DrawList& other) const;

  Vec2 CanvasSize() const { return canvasSize_; }
  Pixel Background() const { return background_; }
  std::span<const Vertex> Vertices() const { return vertices_; }
  std::span<const Batch> Batches() const { return batches_; }
  /// In the order of their quads.
  std::span<const Cover> Covers() const { return covers_; }
  /// The pages of what a picture over the whole screen leaves out, kept for when it goes.
  std::span<const TexturePage* const> HiddenPages() const { return hiddenPages_; }
  /// Adds to `runs` those of the batch's quads from `firstQuad` to `endQuad` (counted from the list's start) that
  /// reach the area. A batch of one page or none takes one run from `firstQuad`, if any of them reaches it.
  void FindRuns(const Batch& batch, int firstQuad, int endQuad, const Rect& area, std::vector<Run>& runs) const;
  /// The draw calls that painting the whole list takes.
  int DrawCalls() const;

 private:
  friend class Painter;

  /// A world drawable or a sorting group, waiting for its turn.
  struct Sorted {
    std::uint64_t key;  // Layer, order, and place in the tree.
    const Drawable* drawable;
    const Node* group;
  };

  void DrawCanvas(const Node& node, Painter& painter);
  void DrawSorted(const Node& root, Painter& painter);
  void Collect(const Node& node, bool isRoot);
  void DropHidden();

  Vec2 canvasSize_;
  Pixel background_{};
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<Cover> covers_;
  std::vector<const TexturePage*> hiddenPages_;
  std::vector<Sorted> sorted_;
};

}  // namespace qf::inline engine
