#include "engine/canvas/button.h"
#include "engine/draw/canvas_group.h"

namespace qf::ui {

// Keeps the plain button of its node from being hit for `duration` seconds after a click.
class ButtonThrottle final : public Component {
 private:
  void Configure(const Attributes& attributes) override {
    attributes.Read("duration", duration_);
    Sibling<Button>()->Clicked.Connect(this, &ButtonThrottle::Throttle);
  }

  void Throttle() {
    CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
    group.SetBlocksTouches(false);
    After(duration_, [&group] { group.SetBlocksTouches(true); });
  }

  float duration_ = 0;
};

QF_COMPONENT(ButtonThrottle);

}  // namespace qf::ui
