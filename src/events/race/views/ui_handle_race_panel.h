#pragma once

#include "events/race/views/ui_racers_controller.h"

namespace qf::events {

// One race on the level-complete screen: a join button or the standings, and nothing while the race is not open.
class UIHandleRacePanel : public Component {
 public:
  void OnShow();

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void HandleJoinButton();

  RaceEventType race_{};
  Handle<UIRacersController> racerCtrl_;
  Handle<Node> finishMark_;
  Handle<Node> joinGroup_;
  Handle<Node> joinBtn_;
  Handle<Node> checkmark_;
};

}  // namespace qf::events
