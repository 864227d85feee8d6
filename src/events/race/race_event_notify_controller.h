#pragma once

#include <string>

#include "foundation/time/date_time.h"

namespace qf::events {

class RaceEventManager;

// Announces each point of an opponent in the second in which it falls: on the bus, and by a banner while the race's
// screen is closed. Points that fall while the game is away are not announced.
class RaceEventNotifyController {
 public:
  explicit RaceEventNotifyController(RaceEventManager& manager) : manager_(manager) {}

  void SetCountingTime(bool counting);
  // Every frame.
  void Update();

 private:
  void HandleDummyScore(int idDummy);
  std::string GetMessage(int idDummy) const;

  RaceEventManager& manager_;
  bool isCountingTime_ = false;
  DateTime currentDateTime_;  // the last second that was handled
};

}  // namespace qf::events
