#pragma once

#include "engine/scene/component.h"

namespace qf::ui {

// Bends the label of its node along a circle while it is enabled.
class CircularText : public Component {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void Configure(const Attributes& attributes) override { attributes.Read("radius", radius_); }
  void OnEnable() override { Bend(radius_); }
  void OnDisable() override { Bend(0); }

 private:
  void Bend(float radius);

  float radius_ = 10;
};

}  // namespace qf::ui
