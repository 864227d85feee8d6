/*
 * Gives access to the treasure's settings record at its resource path and writes it out as JSON
 * through the record helpers.
 */
#include "daily/treasure/seasonal_treasure_config.h"

#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"

namespace qf::daily {

SeasonalTreasureConfig& SeasonalTreasureConfig::Shared() {
  return SharedRecord<SeasonalTreasureConfig>(CONST::SEASONAL_TREASURE_CONFIG_PATH);
}

std::string SeasonalTreasureConfig::ToJson() const { return WriteRecord(*this); }

}  // namespace qf::daily
