/*
 * Provides the shared configuration of the level chests, found by its resource path, and writes it
 * out as JSON.
 */
#include "daily/chest/progression_chest_config.h"

#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"

namespace qf::daily {

ProgressionChestConfig& ProgressionChestConfig::Shared() {
  return SharedRecord<ProgressionChestConfig>(CONST::PROGRESSION_CHEST_CONFIG_PATH);
}

std::string ProgressionChestConfig::ToJson() const { return WriteRecord(*this); }

}  // namespace qf::daily
