#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace qf::gameplay {

/// The pulsing outline of what a booster can be used on: every sprite below its node.
class HightlightStroke : public Component {
 public:
  /// Shows the outline and starts its colours from the beginning.
  void Hightlight();
  void EndHightlight();
  void SetEnableStroke(bool isOn);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void Blend(float share);

  std::vector<Handle<SpriteRenderer>> strokes_;
  Tween loop_;
  float duration_ = 0.75f;
  Color startColor_;
  Color endColor_{1, 0, 0, 1};
};

}  // namespace qf::gameplay
