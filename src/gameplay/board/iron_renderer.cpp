/*
 * Draws a plate as three sprites of one picture, with holes cut into the meshes of the face and
 * the lip and a rim sprite over each hole. Init comes first, because AddHole cuts into the picture
 * that Init measured and tints each rim with the face's stain. After that LateUpdate does the
 * running work: it puts the lip and the shadow back in place when the plate has turned, trims the
 * parts at the board's lower edge and moves a dissolve on. The mesh that is kept has its holes but
 * is never trimmed, so each trim starts from full pieces and can be undone.
 */
#include "gameplay/board/iron_renderer.h"

#include "engine/draw/rect_math.h"
#include "gameplay/board/data/board_art.h"
#include "gameplay/board/level.h"
#include "gameplay/board/sorting_order.h"

namespace qf::gameplay {
namespace {

constexpr Vec2 kLipOffset{0, -0.075f};
constexpr Vec2 kShadowOffset{0, -0.16f};
constexpr Color kLipShade{0.62f, 0.58f, 0.6f, 1};
/// Half the width of the octagon that is cut out. The marker's round rim hides its corners.
constexpr float kCutRadius = 0.27f;
/// The share of a square's half side that each corner of its octagon takes.
constexpr float kCornerShare = 0.586f;

/// Takes `hole` out of each piece that it overlaps.
void Subtract(std::vector<Rect>& pieces, const Rect& hole) {
  std::vector<Rect> rest;
  const auto keep = [&](const Rect& piece) {
    if (piece.Size().x > 0 && piece.Size().y > 0) rest.push_back(piece);
  };
  for (const Rect& piece : pieces) {
    if (!piece.Overlaps(hole)) {
      keep(piece);
      continue;
    }
    // The strips left and right of the hole keep the piece's full height; the other two fill only
    // the hole's width. A piece from 0 to 10 both ways with a hole from 4 to 6 leaves x 0 to 4, x
    // 6 to 10, and between them y 0 to 4 and y 6 to 10. Where the hole reaches past the piece, a
    // strip gets no size or a negative one, and `keep` drops it.
    const float left = std::max(piece.min.x, hole.min.x), right = std::min(piece.max.x, hole.max.x);
    keep({piece.min, {left, piece.max.y}});
    keep({{right, piece.min.y}, piece.max});
    keep({{left, piece.min.y}, {right, hole.min.y}});
    keep({{left, hole.max.y}, {right, piece.max.y}});
  }
  pieces = std::move(rest);
}

// Takes a square out for each hole, then gives back a triangle at each of its corners. For a
// radius of 1 the triangle's legs are 0.586, which leaves 2 - 1.172 = 0.828 of each side, and the
// slanted edge is 0.586 * 1.414, about the same, so the octagon is regular.
std::vector<SpriteQuad> CutOctagons(const Rect& picture, const std::vector<Vec2>& centres, Vec2 radii) {
  std::vector<SpriteQuad> mesh;
  const auto add = [&](std::array<Vec2, 4> points) {
    SpriteQuad& quad = mesh.emplace_back(SpriteQuad{points, points});
    // The points are in the picture's space and the uvs are shares of it: its lower corner gives
    // 0, 0 and its upper one 1, 1.
    for (Vec2& uv : quad.uvs) uv = (uv - picture.min) * Vec2{1 / picture.Size().x, 1 / picture.Size().y};
  };
  std::vector<Rect> pieces{picture};
  for (Vec2 centre : centres) {
    Subtract(pieces, {centre - radii, centre + radii});
    for (Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
      const Vec2 corner = centre + radii * side, reach = radii * side * kCornerShare;
      const Vec2 last = corner - Vec2{0, reach.y};
      // The last point is given twice, which makes a triangle out of a quad.
      add({corner, corner - Vec2{reach.x, 0}, last, last});
    }
  }
  for (const Rect& piece : pieces) add({piece.min, {piece.max.x, piece.min.y}, piece.max, {piece.min.x, piece.max.y}});
  return mesh;
}

SpriteQuad WholeOf(const Rect& picture) {
  return {{picture.min, {picture.max.x, picture.min.y}, picture.max, {picture.min.x, picture.max.y}},
          {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
}

/// What lies at or above the world height `floor` of the pieces, which `toWorld` places.
std::vector<SpriteQuad> CutBelow(const std::vector<SpriteQuad>& mesh, const Affine& toWorld, float floor) {
  std::vector<SpriteQuad> kept;
  for (const SpriteQuad& quad : mesh) {
    std::array<Vec2, 8> points, uvs;
    int count = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const std::size_t next = (i + 1) % 4;
      const float from = toWorld.Point(quad.points[i]).y - floor, to = toWorld.Point(quad.points[next]).y - floor;
      // Walks round the edges, keeping each corner that is not below the floor and adding a point
      // wherever an edge crosses it. An edge adds two points at most, so eight places are enough
      // for the four.
      if (from >= 0) {
        points[count] = quad.points[i];
        uvs[count++] = quad.uvs[i];
      }
      if ((from >= 0) == (to >= 0)) continue;
      // The two heights lie on different sides here, so the divisor is never 0. From 1 above to 3
      // below, the share is 1 / 4 of the way along the edge. The uvs take the same share, which
      // keeps the picture from shifting.
      const float share = from / (from - to);
      points[count] = Lerp(quad.points[i], quad.points[next], share);
      uvs[count++] = Lerp(quad.uvs[i], quad.uvs[next], share);
    }
    // The kept part is convex: a fan of quads from its first corner, the last one a triangle where it comes out odd.
    for (int k = 1; k + 1 < count; k += 2) {
      // Five points give the quads 0, 1, 2, 3 and 0, 3, 4, 4; three points give 0, 1, 2, 2.
      const int last = std::min(k + 2, count - 1);
      kept.push_back({{points[0], points[k], points[k + 1], points[last]}, {uvs[0], uvs[k], uvs[k + 1], uvs[last]}});
    }
  }
  // No pieces would draw the whole picture; a piece of no size draws nothing.
  if (kept.empty()) kept.emplace_back();
  return kept;
}

}  // namespace

QF_COMPONENT(HoleInIron);
QF_COMPONENT(IronRenderer);

void IronRenderer::Configure(const Attributes& attributes) {
  face_ = Child<SpriteRenderer>("Face");
  lip_ = Child<SpriteRenderer>("Lip");
  shadow_ = Child<SpriteRenderer>("Shadow");
  attributes.Read("dissolveSpeed", dissolveSpeed_);
  attributes.Read("transparentAmount", transparentAmount_);
}

void IronRenderer::Init(Sprite sprite, int layer, int rank, bool isOverlayIron) {
  ShowWhole();
  mesh_.clear();
  for (SpriteRenderer* part : {face_, lip_, shadow_}) {
    part->SetSprite(sprite);
    part->SetMesh({});
  }
  // Measured once the new sprite is set: every later cut, uv and edge test is worked out from this
  // rectangle.
  picture_ = face_->LocalBounds();
  const Color stain = LayerMaterialConfig::Shared().PlateStain(layer, rank);
  // At a transparentAmount_ of 0.5 an overlay plate is drawn half clear. Its lip and shadow are
  // switched off below, as they would show through it.
  face_->SetColor(stain.WithAlpha(isOverlayIron ? 1 - transparentAmount_ : 1));
  lip_->SetColor(stain * kLipShade);
  lip_->SetActive(!isOverlayIron);
  shadow_->SetActive(!isOverlayIron);
  // An empty value differs from every rotation, so the next LateUpdate places the lip and the
  // shadow even if the plate has not turned.
  litRotation_.reset();
}

void IronRenderer::AddHole(HoleInIron& marker, Vec2 point) {
  const Vec2 scale = GetNode().Scale();
  // Undoes the plate's own scale: at a scale of 2 the rim gets 0.5, and the cut radius 0.27
  // becomes 0.135 in the plate's units. Without the absolute value, a mirrored plate would give a
  // negative radius and a rectangle turned inside out.
  const Vec2 unscale{1 / std::abs(scale.x), 1 / std::abs(scale.y)};
  Node& rim = marker.GetNode();
  rim.SetParent(GetNode(), false);
  rim.SetPosition(point);
  rim.SetScale(unscale);
  const Handle<SpriteRenderer> picture = marker.Sibling<SpriteRenderer>();
  picture->SetColor(Stain());
  picture->SetSortingOrder(sorting_order::kHoleInIron);
  markers_.emplace_back(marker);
  rims_.push_back(picture->LocalBounds());

  // The mesh is built anew from the whole picture for all the markers, not cut further from the
  // last one.
  std::vector<Vec2> centres;
  centres.reserve(markers_.size());
  for (const Handle<HoleInIron>& each : markers_) centres.push_back(each->GetNode().LocalPosition());
  mesh_ = CutOctagons(picture_, centres, unscale * kCutRadius);
  lip_->SetMesh(mesh_);
  face_->SetMesh(mesh_);
}

void IronRenderer::CutAtBoardEdge() {
  const Level* board = GetNode().GetInParent<Level>();
  if (!board) return;
  // With the edge at -5, a plate whose lowest point is at -4.9 is trimmed already, because its
  // shadow reaches down to -5.06.
  const float floor = board->LowerEdge();
  // The lip and the shadow lie a little lower than the face.
  if (TransformedBounds(face_->GetNode().WorldMatrix(), picture_).min.y + kShadowOffset.y >= floor) return ShowWhole();
  isCut_ = true;
  // A plate without holes has no mesh of its own, so it needs a quad of the whole picture to trim.
  const std::vector<SpriteQuad> face = mesh_.empty() ? std::vector{WholeOf(picture_)} : mesh_;
  const auto cut = [&](SpriteRenderer& part, const std::vector<SpriteQuad>& pieces) {
    // Each part is measured with its own matrix, since the lip and the shadow hang lower than the
    // face and the rims have a scale of their own.
    part.SetMesh(CutBelow(pieces, part.GetNode().WorldMatrix(), floor));
  };
  cut(*face_, face);
  cut(*lip_, face);
  cut(*shadow_, {WholeOf(picture_)});
  for (std::size_t i = 0; i < markers_.size(); ++i) cut(*markers_[i]->Sibling<SpriteRenderer>(), {WholeOf(rims_[i])});
}

void IronRenderer::ShowWhole() {
  // Does nothing unless a trim is in force, so it can be called on each frame that the plate is
  // clear of the edge.
  if (!std::exchange(isCut_, false)) return;
  face_->SetMesh(mesh_);
  lip_->SetMesh(mesh_);
  shadow_->SetMesh({});
  for (const Handle<HoleInIron>& marker : markers_) marker->Sibling<SpriteRenderer>()->SetMesh({});
}

// The rims are hidden at once because the dissolve runs only on the face, the lip and the shadow.
// A second call during a burn replaces the callback and goes on from the amount already reached.
void IronRenderer::Dissolve(Action callback) {
  isDissolving_ = true;
  onDissolved_ = std::move(callback);
  for (const Handle<HoleInIron>& marker : markers_) marker->SetActive(false);
}

void IronRenderer::Release() {
  // Must come before the markers are let go, as it restores their pictures too.
  ShowWhole();
  markers_.clear();
  rims_.clear();
  EndDissolve();
}

Sprite IronRenderer::GetSprite() const { return face_->GetSprite(); }

Rect IronRenderer::GetBounds() const { return face_->Bounds(); }

// Opaque even for a see-through plate, so its rims stay solid.
Color IronRenderer::Stain() const { return face_->GetColor().WithAlpha(1); }

void IronRenderer::LateUpdate() {
  // Both offsets are in world space, but the parts turn with the plate: at 180 degrees the lip
  // would sit on top if it were not placed again. A move without a turn carries them along
  // correctly.
  if (const float rotation = GetNode().LocalRotation(); std::exchange(litRotation_, rotation) != rotation) {
    lip_->GetNode().SetPosition(Position() + kLipOffset);
    shadow_->GetNode().SetPosition(Position() + kShadowOffset);
  }
  CutAtBoardEdge();
  if (!isDissolving_) return;
  // At the default speed of 0.8 the burn takes 1 / 0.8 = 1.25 seconds.
  ShowDissolve(Clamp01(dissolveAmount_ + Time::Delta() * dissolveSpeed_));
  if (dissolveAmount_ < 1) return;
  // The callback parks the plate. It is made whole again because one that fell while burning can be revived by undo.
  const Action callback = std::move(onDissolved_);
  // EndDissolve clears the stored callback, which is why it was moved out first. The call comes
  // last, so the reset cannot undo what the callback does, such as starting another burn.
  EndDissolve();
  if (callback) callback();
}

void IronRenderer::ShowDissolve(float amount) {
  dissolveAmount_ = amount;
  for (SpriteRenderer* part : {face_, lip_, shadow_}) part->SetDissolve(amount);
}

void IronRenderer::EndDissolve() {
  isDissolving_ = false;
  onDissolved_ = nullptr;
  ShowDissolve(0);
  for (const Handle<HoleInIron>& marker : markers_) marker->SetActive(true);
}

}  // namespace qf::gameplay
