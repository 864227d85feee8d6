#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/shader_variants.h"
#include "engine/draw/texture_cache.h"

namespace qf::inline engine {

/// Fills the bound frame buffer, within the scissor where it is on, with a colour.
void ClearTo(Pixel color);

/// Draws a list's quads into the bound frame buffer with OpenGL ES 3, and copies pixels from one picture to another.
/// One GL context must be current from its construction to its destruction.
class BatchDrawer {
 public:
  BatchDrawer(TextureCache& textures, ShaderVariants& shaders);
  BatchDrawer(const BatchDrawer&) = delete;
  BatchDrawer& operator=(const BatchDrawer&) = delete;
  ~BatchDrawer();

  /// Puts the list's corners on the card for the draws that follow.
  void Upload(const DrawList& list);
  /// Of a list, what one draw call paints: quads of one batch that sample one page.
  struct QuadDraw {
    const DrawList::Batch* batch;
    DrawList::Run run;
  };
  /// Adds to `draws` those that paint the list's quads from `firstQuad` to `endQuad` that reach the area, batch by
  /// batch, each in runs that sample one page (`DrawList::FindRuns`): the shader has no variant of more samplers, for
  /// each variant that software GL compiles holds a megabyte or more.
  static void FindDraws(const DrawList& list, int firstQuad, int endQuad, const Rect& area,
                        std::vector<QuadDraw>& draws);
  /// Blends the draws of the uploaded list over what is there.
  void Draw(const DrawList& list, std::span<const QuadDraw> draws);
  /// Finds the draws of those quads and draws them.
  void DrawQuads(const DrawList& list, int firstQuad, int endQuad, const Rect& area);
  /// Into the bound frame buffer, to the same places as they are in `picture`, a texture of the window's size, the
  /// pixels given from the lower left: by drawing, for software GL copies by mapping both pictures, which waits for
  /// all painting queued so far. Leaves the viewport the whole window's and the scissor test off.
  void CopyPixels(unsigned picture, const Rect& pixels, Vec2 windowSize);

 private:
  /// Quads of the batch that sample its page in `slot`, or none.
  void DrawRun(const DrawList& list, const DrawList::Batch& batch, std::uint8_t slot, int firstQuad, int quadCount);
  /// Samples the run's page at its finest level alone where none of the quads shows more of the texels of the page's
  /// copy on the card on a pixel than the filtering reads from that level alone, else by its levels.
  void ChooseFiltering(const DrawList& list, const DrawList::Batch& batch, int firstQuad, int quadCount);
  void SetMasking(const QuadProgram& program, const DrawList::Masking& masking);
  /// Makes the indices of at least that many quads.
  void IndexQuads(std::size_t quads);

  TextureCache& textures_;
  ShaderVariants& shaders_;
  unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  unsigned finestLevelSampler_ = 0;
  std::size_t indexedQuads_ = 0;
  unsigned copyArray_ = 0, copyBuffer_ = 0;
  std::vector<QuadDraw> draws_;
};

}  // namespace qf::inline engine
