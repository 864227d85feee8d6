/*
 * Gives the saved gold one shared object, found by its resource path, and hands both directions of
 * JSON conversion to the generic record functions.
 */
#include "foundation/records/piggy_bank_data.h"

#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"

namespace qf::inline foundation {

PiggyBankData& PiggyBankData::Shared() { return SharedRecord<PiggyBankData>(CONST::PIGGY_BANK_DATA_PATH); }
std::string PiggyBankData::ToJson() const { return WriteRecord(*this); }
void PiggyBankData::FromJson(std::string_view text) { ReadRecord(text, *this); }

}  // namespace qf::inline foundation
