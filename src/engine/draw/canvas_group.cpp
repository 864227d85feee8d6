#include "engine/draw/canvas_group.h"

namespace qf::inline engine {

QF_COMPONENT(CanvasGroup);

void CanvasGroup::Configure(const Attributes& attributes) {
  // Beside a picture on the same node, the plain names belong to the picture.
  if (!GetNode().GetRole<Component>(Role::Visual)) {
    attributes.Read("alpha", alpha_);
    attributes.Read("grey", grey_);
  }
  attributes.Read("groupAlpha", alpha_);
  attributes.Read("groupGrey", grey_);
  attributes.Read("interactable", interactable_);
  attributes.Read("blocksTouches", blocksTouches_);
}

}  // namespace qf::inline engine
