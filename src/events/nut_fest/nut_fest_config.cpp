/*
 * Gives access to the shared nut fest record by its path.
 */
#include "events/nut_fest/nut_fest_config.h"

#include "foundation/records/record_assets.h"

namespace qf::events {

NutFestConfig& NutFestConfig::Shared() { return SharedRecord<NutFestConfig>("Config/NutFestConfig"); }

}  // namespace qf::events
