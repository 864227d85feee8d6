#pragma once

#include "engine/scene/component.h"

namespace qf::screens {

// The feature buttons at one side of the home page. It stacks the active ones from its top, closes them up to
// `tightPitch` when they would not fit, shrinks only when that is not enough, and slides them in and out sideways.
// A label strip never reaches the button below it.
// Paired columns shrink together, so that the buttons of both sides stay one size. The strips that carry the buttons'
// labels keep their size.
class SideIconColumn : public Component {
 public:
  void SetRoom(float height);
  void Pair(SideIconColumn& other);

  void HideEventIcons();
  void AnimateEventIcons();

 protected:
  void Configure(const Attributes& attributes) override;
  void OnChildrenChanged() override { Stack(); }

 private:
  void Stack();
  // The pitch at which a button's label strip keeps clear of the button below, at this scale of the column.
  float ClearPitch(float scale) const;
  float NeededScale() const;
  void ApplyScale();

  float hiddenX_ = 0;
  float pitch_ = 216;
  float tightPitch_ = 198;
  float room_ = 0;
  float shown_ = 0;
  float fullPitch_ = 216;
  float shrinkingReach_ = 0;
  float fixedReach_ = 0;
  Handle<SideIconColumn> partner_;
};

}  // namespace qf::screens
