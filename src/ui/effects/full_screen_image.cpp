/*
 * Sets the size after the stretch, so that the canvas decides it and not the parent.
 */
#include "ui/effects/full_screen_image.h"

#include "engine/scene/scene.h"
#include "ui/layout/anchors.h"

namespace qf::ui {

QF_COMPONENT(FullScreenImage);

void FullScreenImage::Start() {
  StretchOverParent(GetNode());
  GetNode().SetSize(Scene::Canvas().Size() + offsetVc_);
}

}  // namespace qf::ui
