/*
 * Gives the chest record, though it has no fields, the same shared object and JSON conversion as
 * other saved records, so it fits the common base.
 */
#include "foundation/records/progression_chest_data.h"

#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"

namespace qf::inline foundation {

ProgressionChestData& ProgressionChestData::Shared() {
  return SharedRecord<ProgressionChestData>(CONST::PROGRESSION_CHEST_DATA_PATH);
}
std::string ProgressionChestData::ToJson() const { return WriteRecord(*this); }
void ProgressionChestData::FromJson(std::string_view text) { ReadRecord(text, *this); }

}  // namespace qf::inline foundation
