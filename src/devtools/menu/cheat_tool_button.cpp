/*
 * Lets the developer button be dragged about, docks it at a screen edge and opens the popup on a
 * click. Dragging moves the node directly, while the end of a drag or a change of screen starts a
 * glide through SnapToEdge. Both write the same position, so a running glide is stopped before
 * either takes over.
 */
#include <algorithm>
#include <cmath>

#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace qf::devtools {

// The floating button that opens the command popup. Dragged and let go, it glides to the nearest edge of the screen.
class CheatToolButton : public Component, public PressHandler, public DragHandler {
 public:
  void OnPointerClick(const PointerEvent&) override {
    // A click that arrives during a drag does not open the popup.
    if (popup_ && !isBeingDragged_) popup_->SetActive(true);
  }

  void OnBeginDrag(const PointerEvent&) override {
    isBeingDragged_ = true;
    tween::Kill(this);
  }

  void OnDrag(const PointerEvent& event) override { GetNode().SetPosition(event.position); }

  void OnEndDrag(const PointerEvent&) override {
    SnapToEdge();
    isBeingDragged_ = false;
  }

 protected:
  void Awake() override {
    // Expects the popup beside this button under the same parent. It is hidden at the start, and
    // without it clicks do nothing.
    popup_ = GetNode().Parent()->Find("PopupCheatTool");
    if (popup_) popup_->SetActive(false);
    Scene::Current().ScreenChanged.Connect(this, &CheatToolButton::SnapToEdge);
  }

 private:
  static constexpr float kGlideTime = 0.25f;

  void SnapToEdge() {
    // The canvas has its origin in the middle.
    const Vec2 edge = Scene::Canvas().Size() * 0.5f;
    // Half the button's size is taken off so that it stays wholly on the canvas.
    const Vec2 limit = edge - GetNode().Size() * 0.5f;
    const Vec2 at = Position();
    Vec2 target{std::clamp(at.x, -limit.x, limit.x), std::clamp(at.y, -limit.y, limit.y)};
    // On a canvas of 1000 by 600 with a button of 100 by 100, the limits are 450 and 250. From
    // (300, 200) the side is 200 away and the top 100, so the target is (300, 250).
    if (std::abs(edge.x - std::abs(at.x)) < std::abs(edge.y - std::abs(at.y))) {
      target.x = std::copysign(limit.x, at.x);
    } else {
      target.y = std::copysign(limit.y, at.y);
    }
    tween::Kill(this);
    tween::Move(GetNode(), target, kGlideTime).Ease(Ease::Linear).Unscaled().Id(this);
  }

  Handle<Node> popup_;
  bool isBeingDragged_ = false;
};

QF_COMPONENT(CheatToolButton);

}  // namespace qf::devtools
