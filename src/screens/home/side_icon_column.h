#pragma once

#include "engine/scene/component.h"

namespace qf::screens {

// The feature buttons at one side of the home page. It stacks the active ones from its top, shrinks when they would
// not fit, and slides them in and out sideways.
class SideIconColumn : public Component {
 public:
  void SetRoom(float height);

  void HideEventIcons();
  void AnimateEventIcons();

 protected:
  void Configure(const Attributes& attributes) override;
  void OnChildrenChanged() override { Stack(); }

 private:
  void Stack();

  float hiddenX_ = 0;
  float pitch_ = 216;
  float room_ = 0;
};

}  // namespace qf::screens
