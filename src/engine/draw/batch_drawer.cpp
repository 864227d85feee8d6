/*
 * Paints a draw list's quads with OpenGL ES and copies rectangles out of finished pictures.
 * `Upload` has to come first: it sends the vertices and leaves the vertex array bound that the
 * draws read from. `FindDraws` then picks the runs of quads that an area needs, and `Draw` paints
 * them in that order, setting program, page, filtering and mask for each run. `CopyPixels` uses a
 * vertex array of its own and binds the list's again afterwards, so that drawing can go on without
 * another upload.
 */
#include "engine/draw/batch_drawer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>

#include "engine/draw/rect_math.h"
#include "engine/draw/sprite.h"
#include "engine/text/font.h"

namespace qf::inline engine {
namespace {

using Vertex = DrawList::Vertex;

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array<GLuint, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
// Up to two of a page's texels on a pixel, its pages' filtering, half a level towards the sharper, reads the finest
// level alone: sampled as a picture without levels, it paints the same pixels at less cost to software GL, which
// then need not work out a level for each pixel. Kept a little short of two for the rounding in that work.
constexpr float kFinestLevelUpTo = 1.9f;

// The attribute remembers the buffer bound to GL_ARRAY_BUFFER at this call, so the vertex buffer
// has to be bound beforehand.
void DescribeAttribute(GLuint location, int count, GLenum type, bool normalised, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, normalised, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

// The most texels of its page that a triangle spreads over one canvas unit, in any direction of the screen: the longer
// of the changes in texels across a canvas unit rightwards and upwards. 0 for a triangle with no area, which paints
// nothing.
float TexelsPerUnit(const Vertex& corner, const Vertex& next, const Vertex& last) {
  // Solves for the change in texels along x and y from two edges. With corners at (0, 0), (10, 0)
  // and (10, 10) and texels at (0, 0), (20, 0) and (20, 20), the determinant is 100, `perX` is (2,
  // 0) and `perY` is (0, 2), so the answer is 2.
  const Vec2 toNext = next.position - corner.position, toLast = last.position - corner.position;
  const Vec2 alongNext = next.texel - corner.texel, alongLast = last.texel - corner.texel;
  const float determinant = toNext.x * toLast.y - toLast.x * toNext.y;
  if (std::abs(determinant) < 1e-6f) return 0;
  const Vec2 perX = (alongNext * toLast.y - alongLast * toNext.y) / determinant;
  const Vec2 perY = (alongLast * toNext.x - alongNext * toLast.x) / determinant;
  return std::max(Length(perX), Length(perY));
}

// The same for a quad, from both its triangles: a piece of a quad cut to a clip may have two corners in one place.
float TexelsPerUnit(std::span<const Vertex> corners) {
  return std::max(TexelsPerUnit(corners[0], corners[1], corners[2]), TexelsPerUnit(corners[0], corners[2], corners[3]));
}

}  // namespace

// Ignores the colour's own alpha and clears to opaque. The clear colour stays set afterwards, and
// an enabled scissor limits what is cleared.
void ClearTo(Pixel color) {
  glClearColor(color[0] / 255.f, color[1] / 255.f, color[2] / 255.f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Needs a current GL context, as does the destructor.
BatchDrawer::BatchDrawer(TextureCache& textures, ShaderVariants& shaders) : textures_(textures), shaders_(shaders) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenSamplers(1, &finestLevelSampler_);
  // GL_LINEAR without a mipmap mode reads level 0 alone, and a bound sampler overrides the
  // texture's own settings.
  glSamplerParameteri(finestLevelSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(finestLevelSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(finestLevelSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(finestLevelSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenBuffers(1, &indexBuffer_);
  glGenVertexArrays(1, &copyArray_);
  glGenBuffers(1, &copyBuffer_);
  glBindVertexArray(copyArray_);
  glBindBuffer(GL_ARRAY_BUFFER, copyBuffer_);
  // A vertex array records its index buffer, so this is bound once under each array. Both share
  // one buffer, and indices filled in under either serve the other.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  DescribeAttribute(0, 2, GL_FLOAT, false, offsetof(Vertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, false, offsetof(Vertex, texel));
  DescribeAttribute(2, 2, GL_FLOAT, false, offsetof(Vertex, place));
  DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, style.color));
  // Not normalised, so the shader sees bytes as whole numbers from 0 to 255; the two byte
  // attributes beside it arrive as 0 to 1.
  DescribeAttribute(4, 4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, style.sampler));
  DescribeAttribute(5, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, style.grey));
}

BatchDrawer::~BatchDrawer() {
  glDeleteSamplers(1, &finestLevelSampler_);
  glDeleteBuffers(1, &copyBuffer_);
  glDeleteVertexArrays(1, &copyArray_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void BatchDrawer::Upload(const DrawList& list) {
  const std::span<const Vertex> vertices = list.Vertices();
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  // Relies on the vertex array bound above, as the indices go to whichever index buffer the
  // current array holds.
  IndexQuads(vertices.size() / 4);
}

void BatchDrawer::IndexQuads(std::size_t quads) {
  if (quads <= indexedQuads_) return;
  // Rounding up to a power of two keeps a slowly growing list from refilling the buffer each time:
  // 5 quads make room for 8, and nothing is sent again until a ninth. The indices do not depend on
  // the list, so they stay valid across uploads.
  indexedQuads_ = std::bit_ceil(quads);
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < indexedQuads_; ++quad) {
    // Quad 1 gets 4, 5, 6, 4, 6, 7.
    for (const GLuint corner : kQuadIndices) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void BatchDrawer::FindDraws(const DrawList& list, int firstQuad, int endQuad, const Rect& area,
                            std::vector<QuadDraw>& draws) {
  // Kept between calls to reuse its memory, hence the clearing before each batch.
  thread_local std::vector<DrawList::Run> runs;
  for (const DrawList::Batch& batch : list.Batches()) {
    // Cuts the batch to the wanted quads: a batch of quads 10 to 14, asked for 12 up to 20, gives
    // 12 up to 15.
    const int first = std::max(batch.firstQuad, firstQuad);
    const int end = std::min(batch.firstQuad + batch.quadCount, endQuad);
    if (first >= end) continue;
    runs.clear();
    list.FindRuns(batch, first, end, area, runs);
    // Holds a pointer into the list's batches, so the list must stay alive and unchanged until
    // these are drawn.
    for (const DrawList::Run& run : runs) draws.push_back({&batch, run});
  }
}

void BatchDrawer::Draw(const DrawList& list, std::span<const QuadDraw> draws) {
  // Set on each call because `CopyPixels` turns blending off. The factors expect colour already
  // multiplied by alpha from the shader.
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const auto& [batch, run] : draws) DrawRun(list, *batch, run.slot, run.firstQuad, run.quadCount);
}

void BatchDrawer::DrawQuads(const DrawList& list, int firstQuad, int endQuad, const Rect& area) {
  draws_.clear();
  FindDraws(list, firstQuad, endQuad, area, draws_);
  Draw(list, draws_);
}

void BatchDrawer::DrawRun(const DrawList& list, const DrawList::Batch& batch, std::uint8_t slot, int firstQuad,
                          int quadCount) {
  const Vec2 canvasSize = list.CanvasSize();
  const QuadProgram& program = shaders_.For(batch);
  glUseProgram(program.name);
  if (batch.pageCount > 0) {
    // A slot past the batch's pages marks quads that sample none. Page 0 is still bound for them,
    // but no slot will match it.
    const bool samples = slot < batch.pageCount;
    const TexturePage& page = *batch.pages[samples ? slot : 0];
    const Vec2 pageSize = textures_.Bind(page, 0);
    glUniform2f(program.pageSize, pageSize.x, pageSize.y);
    if (&page == &kFontSheet) glUniform1f(program.fontSheetAspect, pageSize.y / pageSize.x);
    // A quad of the run that samples no page matches no slot.
    glUniform1f(program.slot, samples ? static_cast<float>(slot) : -1.f);
    ChooseFiltering(list, batch, firstQuad, quadCount);
  }
  glUniform2f(program.canvasToClip, 2 / canvasSize.x, 2 / canvasSize.y);
  SetMasking(program, batch.masking);
  // The last argument is an offset in bytes, not a count: a quad has six 4-byte indices, so quad 3
  // starts at byte 72.
  glDrawElements(GL_TRIANGLES, quadCount * kQuadIndices.size(), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstQuad * sizeof(kQuadIndices)));
}

void BatchDrawer::ChooseFiltering(const DrawList& list, const DrawList::Batch& batch, int firstQuad, int quadCount) {
  // One sampler serves the whole draw call, so the quad that packs its texels most densely decides
  // for the run.
  float most = 0;
  for (int quad = firstQuad; quad < firstQuad + quadCount; ++quad) {
    const auto corners = list.Vertices().subspan(static_cast<std::size_t>(quad) * 4, 4);
    // The glyph sheet has no levels, and a quad that samples no page has nothing to filter.
    const std::uint8_t slot = corners[0].style.sampler;
    if (slot >= batch.pageCount || batch.pages[slot] == &kFontSheet) continue;
    most = std::max(most, TexelsPerUnit(corners));
  }
  // Sampler 0 hands filtering back to the texture's own settings. The binding outlasts the draw,
  // so it is set again for each run with pages.
  const GLuint sampler = textures_.CardTexelsPerPixel(most) <= kFinestLevelUpTo ? finestLevelSampler_ : 0;
  glBindSampler(0, sampler);
}

void BatchDrawer::SetMasking(const QuadProgram& program, const DrawList::Masking& masking) {
  const Rect& soft = masking.softRect;
  glUniform4f(program.softRect, soft.min.x, soft.min.y, soft.max.x, soft.max.y);
  glUniform2f(program.softness, masking.softness.x, masking.softness.y);
  // The soft rectangle is set in either case; the uniforms below matter only to a mask with a
  // shape.
  if (!masking.shape) return;

  const SpriteFrame& shape = *masking.shape;
  const Vec2 pageSize = textures_.Bind(*shape.page, ShaderVariants::kMaskUnit);
  // Three columns of two floats in the order that the 3x2 matrix takes them, with the shift last.
  const std::array columns{masking.canvasToShape.xAxis, masking.canvasToShape.yAxis, masking.canvasToShape.origin};
  glUniformMatrix3x2fv(program.canvasToMask, 1, GL_FALSE, &columns[0].x);
  glUniform1f(program.maskCutOut, masking.cutOut);

  const Vec2 one{1, 1};
  // Four stops along each axis split the mask into nine pieces. Slices of 0.1 low and 0.2 high put
  // them at 0, 0.1, 0.8 and 1.
  const std::array<Vec2, 4> stops{Vec2{}, masking.shapeSliceLow, one - masking.shapeSliceHigh, one};
  // The same four stops on the sprite itself, from its own slices. Pairing them with the stops
  // above lets the borders keep their proportions while the middle stretches.
  const std::array<Vec2, 4> sliced{Vec2{}, Quotient(shape.sliceLow, shape.size),
                                   one - Quotient(shape.sliceHigh, shape.size), one};
  // With no slices on the mask, the stops are 0, 0, 1 and 1 and are used for the sprite too, so
  // the whole shape stretches evenly and its own slices are ignored.
  const bool isSliced = masking.shapeSliceLow != Vec2{} || masking.shapeSliceHigh != Vec2{};
  std::array<float, 8> stopsByAxis, uvsByAxis;
  for (int i = 0; i < 4; ++i) {
    const Vec2 uv = Quotient(shape.TexelAt(isSliced ? sliced[i] : stops[i]), pageSize);
    stopsByAxis[i] = stops[i].x;
    // The x values fill the first four places and the y values the last four, which makes one vec4
    // per axis in the upload below.
    stopsByAxis[i + 4] = stops[i].y;
    uvsByAxis[i] = uv.x;
    uvsByAxis[i + 4] = uv.y;
  }
  glUniform4fv(program.maskStops, 2, stopsByAxis.data());
  glUniform4fv(program.maskUvs, 2, uvsByAxis.data());
}

void BatchDrawer::CopyPixels(unsigned picture, const Rect& pixels, Vec2 windowSize) {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glViewport(0, 0, static_cast<GLsizei>(windowSize.x), static_cast<GLsizei>(windowSize.y));
  // Cut to the window; when nothing is left, the copy is skipped, though scissor, blending and
  // viewport have already been changed.
  const Rect inside = Intersection(pixels, {{}, windowSize});
  if (IsEmpty(inside)) return;
  const std::array<Vec2, 4> corners = CornersOf(inside);
  // A copy may come before any upload, when the index buffer is still empty.
  IndexQuads(1);
  const CopyProgram& program = shaders_.Copy();
  glUseProgram(program.name);
  glUniform2f(program.pixelsToClip, 2 / windowSize.x, 2 / windowSize.y);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, picture);
  // A sampler left from an earlier run would override the picture's own filtering.
  glBindSampler(0, 0);
  glBindVertexArray(copyArray_);
  glBindBuffer(GL_ARRAY_BUFFER, copyBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, kQuadIndices.size(), GL_UNSIGNED_INT, nullptr);
  // `Draw` binds neither of these itself, so a draw after the copy would otherwise read the copy's
  // four corners as its vertices.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindVertexArray(vertexArray_);
}

}  // namespace qf::inline engine
