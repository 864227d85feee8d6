/*
 * Puts the race, balloon and festival managers in the container as components and the races as a
 * service. Store reaches the races, and gameplay the festival, through interfaces of their own.
 * The tournament rewards are tied to their remote key.
 */
#include "app/registrations/registrations.h"
#include "events/nut_fest/nut_fest_manager.h"
#include "events/race/balloon_rise_manager.h"
#include "events/race/level_race_manager.h"
#include "events/race/races.h"
#include "events/tournament/tournament_reward_data.h"
#include "services/remote/remote_record.h"

namespace qf::app {

void RegisterEvents(Container& container) {
  container.RegisterComponent<events::LevelRaceManager>();
  container.RegisterComponent<events::BalloonRiseManager>();
  container.RegisterService<events::Races>().As<store::RaceResults>();
  services::RegisterRemoteRecord(services::RemoteConfigKey::tournament_reward_data_config,
                                 events::TournamentRewardData::Shared());
  container.RegisterComponent<events::NutFestManager>().As<gameplay::FreePackageWindow>();
}

}  // namespace qf::app
