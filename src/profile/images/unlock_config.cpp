/*
 * Fetches the shared unlock record by its resource path and writes a record as JSON, both through
 * the common record helpers.
 */
#include "profile/images/unlock_config.h"

#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"

namespace qf::profile {

PlayerProfileImageUnlockConfig& PlayerProfileImageUnlockConfig::Shared() {
  return SharedRecord<PlayerProfileImageUnlockConfig>(CONST::PLAYER_PROFILE_CONFIG_UNLOCKABLE_PATH);
}

std::string PlayerProfileImageUnlockConfig::ToJson() const { return WriteRecord(*this); }

}  // namespace qf::profile
