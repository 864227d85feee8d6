#include "gameplay/control/board_view.h"

#include <algorithm>

#include "engine/core/singleton.h"
#include "engine/draw/camera.h"
#include "engine/scene/scene.h"

namespace qf::gameplay {
namespace {

// The room is told by the HUD, which may be built before or after the board's scene.
struct BoardRoom {
  std::optional<Rect> room;
  Signal<> changed;
  Signal<> moved;
};

}  // namespace

QF_COMPONENT(BoardView);

void BoardView::SetRoom(const Rect& canvasRoom) {
  BoardRoom& shared = Singleton<BoardRoom>();
  if (shared.room == canvasRoom) return;
  shared.room = canvasRoom;
  shared.changed();
}

std::optional<Rect> BoardView::DrawnBoard() {
  const Camera* camera = Camera::Main();
  const BoardView* view = camera ? camera->Sibling<BoardView>() : nullptr;
  if (!view) return std::nullopt;
  const Vec2 half = view->boardSize_ * 0.5f;
  return Rect{camera->WorldToCanvas(-half), camera->WorldToCanvas(half)};
}

Signal<>& BoardView::Moved() { return Singleton<BoardRoom>().moved; }

void BoardView::Configure(const Attributes& attributes) {
  attributes.Read("board", boardSize_);
  attributes.Read("margin", margin_);
  if (boardSize_.x <= 0 || boardSize_.y <= 0) attributes.Fail("board must be above zero each way");
}

void BoardView::Start() {
  restPosition_ = GetNode().Position();
  Singleton<BoardRoom>().changed.Connect(this, &BoardView::Fit);
  Scene::Current().ScreenChanged.Connect(this, &BoardView::Fit);
  Fit();
}

void BoardView::Fit() {
  const Camera* camera = Sibling<Camera>();
  const std::optional<Rect>& room = Singleton<BoardRoom>().room;
  Node& node = GetNode();
  const Vec2 position = node.Position();
  const Vec2 zoom = node.Scale();
  if (!camera || !room) {
    node.SetScale(1);
    node.SetPosition(restPosition_);
  } else {
    const float fullScale = Scene::kCanvasWidth / camera->ViewWidth();
    const Vec2 free = room->Size() - Vec2{2 * margin_, 2 * margin_};
    const float scale = std::min({free.x / boardSize_.x, free.y / boardSize_.y, fullScale});
    if (scale <= 0) return;
    // The camera's node scale is how much more world the view holds than at its own width.
    node.SetScale(fullScale / scale);
    // The world's origin, the board's middle, goes to the room's middle.
    node.SetPosition(room->Center() * (-1 / scale));
  }
  if (node.Position() != position || node.Scale() != zoom) Moved()();
}

}  // namespace qf::gameplay
