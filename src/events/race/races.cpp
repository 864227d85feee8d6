#include "events/race/races.h"

#include <boost/describe/enum_from_string.hpp>

#include "engine/scene/attributes.h"
#include "events/race/balloon_rise_manager.h"
#include "events/race/level_race_manager.h"
#include "foundation/scope/container.h"

namespace qf::events {

RaceEventManager& Races::Get(RaceEventType type) {
  if (type == RaceEventType::LevelRace) return Resolve<LevelRaceManager>();
  return Resolve<BalloonRiseManager>();
}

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

bool Races::IsEndRaceEvent() const {
  RaceEventManager* race = FirstActive();
  return race && race->IsEndState();
}

void Races::ShowRaceResult() {
  if (IsEndRaceEvent()) FirstActive()->ShowCongratulation();
}

}  // namespace qf::events
