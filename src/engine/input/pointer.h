#pragma once

#include <string_view>

#include "engine/scene/node.h"

// A component receives input by also deriving from these. An event starts at the node that was hit and goes to the
// nearest node, from there upwards, that has an enabled handler of its kind; all such handlers of that node get it.
namespace qf::inline engine {

/// Positions are canvas points.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  /// Since the last event; for the first step of a drag, since the press.
  Vec2 delta;
  /// Notches; y is positive away from the user.
  Vec2 wheel;
  /// What is under the pointer now.
  Handle<Node> hit;
  /// The press ends without a release: the system took the touch, or a drag of another node did.
  bool cancelled = false;
};

/// A node with one of these takes touches in its rectangle even when it draws nothing.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Follows every down, wherever the pointer is by then.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After the up, when the pointer is still over the node.
  virtual void OnPointerClick(const PointerEvent&) {}
  /// Whether a tap would do anything now; see `Clickables`.
  virtual bool IsClickable() const { return true; }

 protected:
  ~PressHandler() = default;
};

/// Unlike the others, these reach the node that is hit and all its ancestors. A finger enters before its down and
/// exits after its up, but before the up of a cancelled press.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

/// A drag stays with its node until the release, and cancels the press of any other node. A node with one of these
/// takes touches in its rectangle even when it draws nothing.
class DragHandler {
 public:
  /// At the press, which may or may not become a drag.
  virtual void OnPotentialDrag(const PointerEvent&) {}
  /// Says no to pass a beginning drag, such as one across its own direction, to a handler further up.
  virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent&) = 0;

 protected:
  ~WheelHandler() = default;
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// Gets the keyboard while it has the focus; see `Input::SetFocus`.
class KeyHandler {
 public:
  virtual void OnText(std::string_view utf8) = 0;
  virtual void OnKey(Key key) = 0;
  virtual void OnFocusLost() = 0;

 protected:
  ~KeyHandler() = default;
};

}  // namespace qf::inline engine
