#pragma once

#include "engine/scene/component.h"

namespace qf::ui {

// Makes a backdrop in the middle of the screen cover the canvas, and `offsetVc` more, whatever its parent's size.
class FullScreenImage : public Component {
 protected:
  void Configure(const Attributes& attributes) override { attributes.Read("offsetVc", offsetVc_); }
  void Start() override;

 private:
  Vec2 offsetVc_;
};

}  // namespace qf::ui
