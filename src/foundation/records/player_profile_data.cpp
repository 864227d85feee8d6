/*
 * Connects the saved profile to its resource path as one shared object; reading and writing its
 * JSON rest on the generic record functions.
 */
#include "foundation/records/player_profile_data.h"

#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"

namespace qf::inline foundation {

PlayerProfileData& PlayerProfileData::Shared() {
  return SharedRecord<PlayerProfileData>(CONST::PLAYER_PROFILE_CONFIG_DATA);
}
std::string PlayerProfileData::ToJson() const { return WriteRecord(*this); }
void PlayerProfileData::FromJson(std::string_view text) { ReadRecord(text, *this); }

}  // namespace qf::inline foundation
