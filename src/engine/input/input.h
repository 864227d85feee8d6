#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer.h"

namespace qf::inline engine {

/// The one pointer and the keyboard. What is injected is queued, and dispatched at the start of the next frame.
/// Positions are canvas points.
class Input final : public System {
 public:
  /// A press becomes a drag this far from where it began: about 2 mm on a phone, more than a tapping finger rolls.
  static constexpr float kDragThreshold = 28;

  Input() : System(Phase::Input) {}
  static Input& Current() { return Singleton<Input>(); }

  void PointerDown(Vec2 point);
  void PointerMove(Vec2 point);
  void PointerUp(Vec2 point);
  void PointerCancel();
  void Wheel(Vec2 point, Vec2 notches);
  void TypeText(std::string utf8);
  void PressKey(Key key);

  /// In this frame. A frame sees one press at most, so no tap is lost to those who poll.
  bool WasPressed() const { return wasPressed_; }
  bool WasReleased() const { return wasReleased_; }
  bool IsDown() const { return isDown_; }
  Vec2 Position() const { return event_.position; }
  Vec2 PressPosition() const { return event_.pressPosition; }
  /// Whether the latest press landed on the canvas, as it was before any handler ran.
  bool WasPressOverUi() const { return pressOverUi_; }

  /// Sends the keyboard to a component that is a `KeyHandler`, or to none. A press elsewhere takes the focus away.
  void SetFocus(Component* handler);
  Component* Focus() const { return focus_; }
  /// Whether the window should offer text input.
  bool WantsText() const { return Focus() != nullptr; }

  void Tick() override;

 private:
  enum class Kind { Down, Move, Up, Cancel, Wheel, Text, Key };
  struct Queued {
    Kind kind;
    Vec2 point;
    Vec2 notches;
    std::string text;
    Key key = Key::Enter;
  };

  void Dispatch(const Queued& queued);
  void MoveTo(Vec2 point);
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(bool cancelled);
  void BeginDrag();
  void CancelPress();
  void Hover(Node* node);

  std::deque<Queued> queue_;
  PointerEvent event_;
  std::vector<Handle<Node>> hovered_;
  Handle<Node> pressed_;
  Handle<Node> dragged_;
  Handle<Component> focus_;
  bool isDown_ = false;
  bool isDragging_ = false;
  bool wasPressed_ = false;
  bool wasReleased_ = false;
  bool pressOverUi_ = false;
};

}  // namespace qf::inline engine
