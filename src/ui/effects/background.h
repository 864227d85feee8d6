#pragma once

#include "engine/scene/component.h"

namespace qf::ui {

// A picture in the world, on this node, that can cover the camera's view and be darkened by its child "Dark".
class Background : public Component {
 public:
  // `halfHeight` is half the view's height in world units.
  void UpdateSizeAndPosition(float halfHeight);
  void DarkBackground(bool dark);
};

}  // namespace qf::ui
