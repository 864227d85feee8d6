#pragma once

#include "events/race/race_event_manager.h"
#include "store/offers/offer_links.h"

namespace qf::events {

// The two races together. Whoever wants just one gets the Screw Race while it is active, or else the Sky Race.
class Races final : public store::RaceResults {
 public:
  static RaceEventManager& Get(RaceEventType type);
  // The race that a template names with race="LevelRace" or race="BalloonRise".
  static RaceEventType ReadType(const Attributes& attributes);
  // Null on a day with no race.
  static RaceEventManager* FirstActive();
  // The first active race that waits for its result to be seen; null when none does.
  static RaceEventManager* FirstEnded();

  bool IsEndRaceEvent() const override;
  void ShowRaceResult() override;
};

}  // namespace qf::events
