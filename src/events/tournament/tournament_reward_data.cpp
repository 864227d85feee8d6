/*
 * Gives access to the one shared prize table, found by its record path.
 */
#include "events/tournament/tournament_reward_data.h"

#include "foundation/records/record_assets.h"

namespace qf::events {

TournamentRewardData& TournamentRewardData::Shared() {
  return SharedRecord<TournamentRewardData>("Config/TournamentRewardData");
}

}  // namespace qf::events
