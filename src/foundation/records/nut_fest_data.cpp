/*
 * Ties the event's progress and gift lists to one shared object found by resource path, and leaves
 * JSON conversion to the generic record functions.
 */
#include "foundation/records/nut_fest_data.h"

#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"

namespace qf::inline foundation {

NutFestData& NutFestData::Shared() { return SharedRecord<NutFestData>(CONST::NUT_FEST_DATA_PATH); }
std::string NutFestData::ToJson() const { return WriteRecord(*this); }
void NutFestData::FromJson(std::string_view text) { ReadRecord(text, *this); }

}  // namespace qf::inline foundation
