/*
 * Stretches its node over the parent and pulls the edges in by the scene's covered insets, on
 * configuring, on waking and at each ScreenChanged; the top and bottom insets can be switched off.
 */
#include "engine/canvas/safe_area.h"

#include "engine/scene/scene.h"

namespace qf::inline engine {

QF_COMPONENT(SafeArea);

void SafeArea::Configure(const Attributes& attributes) {
  attributes.Read("top", top_);
  attributes.Read("bottom", bottom_);
  Apply();
}

void SafeArea::Awake() {
  Scene::Current().ScreenChanged.Connect(this, &SafeArea::Apply);
  Apply();
}

void SafeArea::Apply() {
  const Insets covered = Scene::Current().SafeArea();
  GetNode().SetAnchors({0, 0}, {1, 1});
  GetNode().SetOffsets({covered.left, bottom_ ? covered.bottom : 0}, {-covered.right, top_ ? -covered.top : 0});
}

}  // namespace qf::inline engine
