/*
 * Turns queued pointer and keyboard input into handler calls, once a frame. The injecting methods
 * only fill the queue; `Tick` drains it through `Dispatch`, where presses, moves and releases
 * refresh the shared `event_` with a new hit test and update the hover. A press picks one node for
 * presses and one for drags, which may differ; both are kept as handles, because a handler may
 * destroy nodes. When a drag begins on a node other than the pressed one, the press is cancelled.
 */
#include "engine/input/input.h"

#include "engine/input/handlers.h"

namespace qf::inline engine {
namespace {

Node* IfInteractable(Node* node) { return node && GroupsAllowInteraction(*node) ? node : nullptr; }

}  // namespace

void Input::PointerDown(Vec2 point) { queue_.push_back({Kind::Down, point}); }
void Input::PointerUp(Vec2 point) { queue_.push_back({Kind::Up, point}); }
void Input::PointerMove(Vec2 point) { queue_.push_back({Kind::Move, point}); }
void Input::PointerCancel() { queue_.push_back({Kind::Cancel}); }
void Input::Wheel(Vec2 point, Vec2 notches) { queue_.push_back({Kind::Wheel, point, notches}); }
void Input::TypeText(std::string utf8) { queue_.push_back({.kind = Kind::Text, .text = std::move(utf8)}); }
void Input::PressKey(Key key) { queue_.push_back({.kind = Kind::Key, .key = key}); }

void Input::SetFocus(Component* handler) {
  if (!dynamic_cast<KeyHandler*>(handler)) handler = nullptr;
  // Swapped before the call, so `OnFocusLost` already sees the new focus and may set another.
  Component* previous = std::exchange(focus_, handler);
  if (previous && previous != handler) dynamic_cast<KeyHandler&>(*previous).OnFocusLost();
}

void Input::Tick() {
  wasPressed_ = wasReleased_ = false;
  // Down, Up, Down, Up queued together take two frames: the loop stops before the second Down.
  while (!queue_.empty() && !(wasPressed_ && queue_.front().kind == Kind::Down)) {
    const Queued queued = std::move(queue_.front());
    queue_.pop_front();
    log::Guarded("input", [&] { Dispatch(queued); });
  }
}

void Input::Dispatch(const Queued& queued) {
  auto* keys = dynamic_cast<KeyHandler*>(Focus());
  switch (queued.kind) {
    case Kind::Down: return Press(queued.point);
    case Kind::Move: return Move(queued.point);
    // The move brings the hit up to date, and may send a last drag step, before the release
    // decides on a click.
    case Kind::Up: Move(queued.point); return Release(false);
    case Kind::Cancel: return Release(true);
    case Kind::Wheel: {
      const PointerEvent event{.position = queued.point, .wheel = queued.notches, .hit = HitTest(queued.point)};
      return Send(NearestWith<WheelHandler>(IfInteractable(event.hit)), &WheelHandler::OnWheel, event);
    }
    case Kind::Text:
      if (keys) keys->OnText(queued.text);
      return;
    case Kind::Key:
      if (keys) keys->OnKey(queued.key);
      return;
  }
}

void Input::MoveTo(Vec2 point) {
  event_.delta = point - event_.position;
  event_.position = point;
  event_.hit = HitTest(point);
  const bool pressWasTaken = isDragging_ && !pressed_;
  Hover(pressWasTaken ? nullptr : IfInteractable(event_.hit));
}

void Input::Press(Vec2 point) {
  Release(true);   // A release can be lost, as when the window loses the focus.
  Hover(nullptr);  // Like a finger, a resting mouse enters anew: the node may have been hidden and shown meanwhile.
  event_ = {.position = point, .pressPosition = point};
  MoveTo(point);
  isDown_ = wasPressed_ = true;
  pressOverUi_ = event_.hit != nullptr;
  if (focus_ && !(event_.hit && event_.hit->IsInside(*focus_))) SetFocus(nullptr);

  Node* hit = IfInteractable(event_.hit);
  pressed_ = NearestWith<PressHandler>(hit);
  dragged_ = NearestWith<DragHandler>(hit);
  Send(pressed_, &PressHandler::OnPointerDown, event_);
  Send(dragged_, &DragHandler::OnPotentialDrag, event_);
}

void Input::Move(Vec2 point) {
  MoveTo(point);
  if (!dragged_ || event_.delta == Vec2{}) return;
  if (!isDragging_ && Distance(point, event_.pressPosition) >= kDragThreshold) BeginDrag();
  if (isDragging_) Send(dragged_, &DragHandler::OnDrag, event_);
}

void Input::BeginDrag() {
  isDragging_ = true;
  // Counts from the press, so the way to the threshold is not lost: pressed at x 100, moved to 120
  // and then to 130, the first drag step is 30, not 10.
  event_.delta = event_.position - event_.pressPosition;
  const auto accepts = [this](const DragHandler& handler) { return handler.AcceptsDrag(event_); };
  Node* taker = dragged_;
  while (taker && !FindHandler<DragHandler>(*taker, accepts)) taker = taker->Parent();
  // If every handler refuses, `taker` is null and the node chosen at the press keeps the drag.
  if (taker && taker != dragged_) {
    dragged_ = taker;
    Send(dragged_, &DragHandler::OnPotentialDrag, event_);
  }
  if (pressed_.Get() != dragged_.Get()) CancelPress();
  Send(dragged_, &DragHandler::OnBeginDrag, event_);
}

void Input::CancelPress() {
  Hover(nullptr);
  // A copy carries the flag, so the drag that goes on does not see `cancelled`.
  PointerEvent event = event_;
  event.cancelled = true;
  Send(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event);
}

void Input::Release(bool cancelled) {
  if (!std::exchange(isDown_, false)) return;
  wasReleased_ = !cancelled;
  event_.cancelled = cancelled;
  if (cancelled) CancelPress();

  const Handle<Node> pressed = std::exchange(pressed_, nullptr);
  // Decided before the up is sent, since that handler may change the tree. After a cancel
  // `pressed` is null, so no click follows.
  const bool isClick = pressed && NearestWith<PressHandler>(IfInteractable(event_.hit)) == pressed;
  Send(pressed, &PressHandler::OnPointerUp, event_);
  if (isClick) Send(pressed, &PressHandler::OnPointerClick, event_);

  const Handle<Node> dragged = std::exchange(dragged_, nullptr);
  if (std::exchange(isDragging_, false)) Send(dragged, &DragHandler::OnEndDrag, event_);
  Hover(nullptr);
  event_.cancelled = false;
}

void Input::Hover(Node* node) {
  const Handle<Node> target = node;
  for (std::size_t i = 0; i < hovered_.size();) {
    Node* left = hovered_[i];
    if (left && target && target->IsInside(*left)) {
      ++i;
      continue;
    }
    // Erased before the call, so the list is up to date whatever the handler does. The handle of a
    // destroyed node is null; it is dropped and nothing is sent.
    hovered_.erase(hovered_.begin() + static_cast<std::ptrdiff_t>(i));
    Send(left, &HoverHandler::OnPointerExit, event_);
  }
  for (Handle<Node> entered = target; entered; entered = entered ? entered->Parent() : nullptr) {
    if (!HasHandler<HoverHandler>(*entered) || std::ranges::count(hovered_, entered.Get(), &Handle<Node>::Get))
      continue;
    hovered_.push_back(entered);
    Send(entered, &HoverHandler::OnPointerEnter, event_);
  }
}

}  // namespace qf::inline engine
