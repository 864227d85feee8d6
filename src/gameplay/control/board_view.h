#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace qf::gameplay {

// On the camera's node: fits the view to the board, in the room that the HUD leaves it. The board is centred in that
// room and shrinks where the room is too short for it; it never grows past the camera's own view width, at which it
// already reaches across the window. Drawing, touches and whatever points at a hole all go through the camera, so
// they move with it. The world itself is not moved or scaled.
class BoardView : public Component {
 public:
  // The canvas rectangle, with the canvas's origin in its middle, between the HUD's top bar and its booster bar.
  static void SetRoom(const Rect& canvasRoom);
  // The board's frame as drawn now, in canvas units.
  static std::optional<Rect> DrawnBoard();
  // After the view has moved: what points at a place on the board from the canvas must point again.
  static Signal<>& Moved();

 protected:
  void Configure(const Attributes& attributes) override;
  void Start() override;

 private:
  void Fit();

  // The frame round the wall, shadow included, in world units about the world's origin.
  Vec2 boardSize_{9.4f, 11.7f};
  // Left free between the frame and the room's edges, in canvas units.
  float margin_ = 16;
  Vec2 restPosition_;
};

}  // namespace qf::gameplay
