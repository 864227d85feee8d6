/*
 * Gives access to the piggy bank's shared settings record and writes it out as JSON.
 */
#include "store/piggy/piggy_bank_config.h"

#include "foundation/records/record_assets.h"

namespace qf::store {

PiggyBankConfig& PiggyBankConfig::Shared() { return SharedRecord<PiggyBankConfig>("Config/PiggyBankConfig"); }

std::string PiggyBankConfig::ToJson() const { return WriteRecord(*this); }

}  // namespace qf::store
