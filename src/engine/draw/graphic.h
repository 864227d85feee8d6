#pragma once

#include "engine/draw/drawable.h"

namespace qf::inline engine {

/// A drawable that fills its node's rectangle, and so can be laid out and touched.
class Graphic : public Drawable {
 public:
  /// Whether the rectangle takes touches, even where it is transparent. Off unless the template says touch="true".
  bool IsTouchTarget() const { return touchTarget_; }
  void SetTouchTarget(bool touchTarget) { touchTarget_ = touchTarget; }

  /// The size that the content asks for when it may be `maxWidth` wide; 0 sets no limit.
  virtual Vec2 PreferredSize(float maxWidth = 0) const = 0;
  Signal<> PreferredSizeChanged;

 protected:
  void Configure(const Attributes& attributes) override {
    Drawable::Configure(attributes);
    attributes.Read("touch", touchTarget_);
  }

 private:
  bool touchTarget_ = false;
};

}  // namespace qf::inline engine
