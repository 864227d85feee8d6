/*
 * Maps each race type to its manager and asks both managers, the level race first, which race is
 * active or has ended with its result still to show.
 */
#include "events/race/races.h"

#include <boost/describe/enum_from_string.hpp>

#include "engine/scene/attributes.h"
#include "events/race/balloon_rise_manager.h"
#include "events/race/level_race_manager.h"
#include "foundation/scope/container.h"

namespace qf::events {

// A value other than LevelRace falls through to the balloon manager, so a third race type would
// need its own branch here.
RaceEventManager& Races::Get(RaceEventType type) {
  if (type == RaceEventType::LevelRace) return Resolve<LevelRaceManager>();
  return Resolve<BalloonRiseManager>();
}

// The text must match an enumerator's name exactly, case included; otherwise it goes into the
// message given to Fail.
RaceEventType Races::ReadType(const Attributes& attributes) {
  const std::string name = attributes.Required("race");
  RaceEventType type{};
  if (!boost::describe::enum_from_string(name.c_str(), type)) attributes.Fail("unknown race " + name);
  return type;
}

RaceEventManager* Races::FirstActive() {
  for (const RaceEventType type : {RaceEventType::LevelRace, RaceEventType::BalloonRise}) {
    if (RaceEventManager& race = Get(type); race.IsActiveEvent()) return &race;
  }
  return nullptr;
}

// Both races may run on the same day: the one that has ended shows its result, whichever it is.
RaceEventManager* Races::FirstEnded() {
  for (const RaceEventType type : {RaceEventType::LevelRace, RaceEventType::BalloonRise}) {
    if (RaceEventManager& race = Get(type); race.IsActiveEvent() && race.IsEndState()) return &race;
  }
  return nullptr;
}

bool Races::IsEndRaceEvent() const { return FirstEnded() != nullptr; }

// Looks the ended race up again instead of relying on an earlier IsEndRaceEvent, so a call without
// one does nothing.
void Races::ShowRaceResult() {
  if (RaceEventManager* race = FirstEnded()) race->ShowCongratulation();
}

}  // namespace qf::events
