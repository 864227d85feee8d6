/*
 * Draws a sprite around its node, either whole or as the quads of a mesh, and works out the box it
 * covers. Drawing and the world bounds share the same local box, which comes from the mesh when
 * there is one and otherwise from the size, pivot and flips.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/draw/painter.h"

namespace qf::inline engine {

QF_COMPONENT(SpriteRenderer);

void SpriteRenderer::Configure(const Attributes& attributes) {
  Drawable::Configure(attributes);
  picture_.Read(attributes);
  if (attributes.Has("drawSize")) size_ = attributes.Vector("drawSize");
}

void SpriteRenderer::SetFlip(bool x, bool y) {
  picture_.flipX = x;
  picture_.flipY = y;
}

Rect SpriteRenderer::LocalBounds() const {
  if (!picture_.sprite) return {};
  if (!mesh_.empty()) return meshBounds_;
  const Vec2 pivot = picture_.sprite.Frame()->pivot;
  const Vec2 size = Size();
  // Mirroring the pivot keeps it on the node: at pivot 0.25 and width 4 the left edge lies at -1,
  // or at -3 when flipped.
  const Vec2 corner = -(size * Vec2{picture_.flipX ? 1 - pivot.x : pivot.x, picture_.flipY ? 1 - pivot.y : pivot.y});
  return {corner, corner + size};
}

Rect SpriteRenderer::Bounds() const { return TransformedBounds(GetNode().WorldMatrix(), LocalBounds()); }

void SpriteRenderer::SetMesh(std::vector<SpriteQuad> mesh) {
  mesh_ = std::move(mesh);
  // The old bounds may stay, as they are read only while there is a mesh.
  if (mesh_.empty()) return;
  // Starting from a real point keeps the origin out of the box unless the mesh reaches it.
  meshBounds_ = {mesh_[0].points[0], mesh_[0].points[0]};
  for (const SpriteQuad& quad : mesh_) {
    for (const Vec2 point : quad.points) meshBounds_ = Enclosing(meshBounds_, point);
  }
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (!picture_.sprite) return;
  const Rect bounds = LocalBounds();
  const SpriteFrame& frame = *picture_.sprite.Frame();
  if (!painter.Begin(frame.page, GetColor(), GetMaterial(), bounds)) return;
  painter.MarkOpaque(frame.opaqueTexels);
  painter.CutCorners(frame.texels, frame.clearCorner);
  if (mesh_.empty()) return picture_.Paint(painter, bounds);
  for (const SpriteQuad& quad : mesh_) {
    Painter::Corners texels;
    std::ranges::transform(quad.uvs, texels.begin(), [this](Vec2 uv) { return picture_.TexelAt(uv); });
    painter.AddQuad(quad.points, texels);
  }
}

}  // namespace qf::inline engine
