/*
 * Gives access to the shared racer record and picks medals by place.
 */
#include "events/race/racer_so.h"

#include "foundation/records/record_assets.h"

namespace qf::events {

RacerSO& RacerSO::Shared() { return SharedRecord<RacerSO>("Config/RacerSO"); }

const RaceMedal& RacerSO::GetMedal(int rank) const {
  // Any rank outside 0 to 2 gets the default.
  return rank == 0 ? goldMedal : rank == 1 ? silverMedal : rank == 2 ? bronzeMedal : defaultMedal;
}

}  // namespace qf::events
