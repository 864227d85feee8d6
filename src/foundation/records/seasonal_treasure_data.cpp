/*
 * Ties the seasonal treasure record to its resource path and the common JSON code; FromJson throws
 * JsonError on bad text and then leaves the record unchanged.
 */
#include "foundation/records/seasonal_treasure_data.h"

#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"

namespace qf::inline foundation {

SeasonalTreasureData& SeasonalTreasureData::Shared() {
  return SharedRecord<SeasonalTreasureData>(CONST::SEASONAL_TREASURE_DATA_PATH);
}
std::string SeasonalTreasureData::ToJson() const { return WriteRecord(*this); }
void SeasonalTreasureData::FromJson(std::string_view text) { ReadRecord(text, *this); }

}  // namespace qf::inline foundation
