/*
 * Turns a node's place and scale into the mapping between world and canvas. Each camera enabled
 * takes the one shared slot from the last. The matrix is worked out anew on each call, so it
 * follows the node.
 */
#include "engine/draw/camera.h"

#include "engine/draw/rect_math.h"
#include "engine/scene/scene.h"

namespace qf::inline engine {
namespace {

struct MainCamera {
  Handle<Camera> camera;
};

Affine ViewMatrix(Vec2 centre, float width) {
  const float scale = Scene::kCanvasWidth / width;
  // At scale 100, a camera at x = 3 gets the offset -300, so world 3 lands on canvas 0.
  return {{scale, 0}, {0, scale}, centre * -scale};
}

}  // namespace

QF_COMPONENT(Camera);

Camera* Camera::Main() { return Singleton<MainCamera>().camera; }

Affine Camera::MainWorldToCanvas() { return Main() ? Main()->Matrix() : ViewMatrix({}, kDefaultWidth); }

void Camera::Configure(const Attributes& attributes) {
  attributes.Read("viewWidth", width_);
  attributes.Read("background", background_);
  if (width_ <= 0) attributes.Fail("viewWidth must be above zero");
}

void Camera::OnEnable() { Singleton<MainCamera>().camera = this; }

float Camera::CanvasUnitsPerWorldUnit() const { return Scene::kCanvasWidth / (width_ * GetNode().WorldScale().x); }

Rect Camera::View() const { return TransformedBounds(Matrix().Inverse(), Scene::Canvas().LocalRect()); }

Affine Camera::Matrix() const { return ViewMatrix(Position(), width_ * GetNode().WorldScale().x); }

}  // namespace qf::inline engine
