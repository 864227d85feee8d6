#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/rewards/flying_item.h"

namespace qf::screens {

// The end of a won step: a pail comes down from behind the plaque, and one icon for each screw flies into it.
class ScrewFlight : public Component {
 public:
  // It rests where it is now, and has the children "Mouth" and "Light".
  void SetHolder(Node& holder);
  // `onBoard` holds world points; screws that boosters took come up from below. Gives the seconds that it all takes.
  float Play(const std::vector<Vec2>& onBoard, int removedByBoosters);

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  ui::FlyingItem* Spawn(Vec2 position);
  ui::Flight FlightOf(ui::FlyingItem& icon, int index);
  void OnArrival(Node* icon);
  void MoveHolder(bool open);

  Handle<Node> holder_;
  Handle<Node> mouth_;
  float closedY_ = 0;
  float holderDrop_ = 204;
  float holderTime_ = 1;
  Sprite sprite_;
  float scaleDuration_ = 0.8f;
  float flyDuration_ = 0.8f;
  float waitToFly_ = 0.5f;
  float flyingTimeDelay_ = 0.04f;
  int inFlight_ = 0;
};

}  // namespace qf::screens
