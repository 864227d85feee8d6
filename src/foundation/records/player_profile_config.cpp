/*
 * Finds the configured row for a plain integer id in each of the four image lists, and supplies
 * the shared configuration and its JSON text.
 */
#include "foundation/records/player_profile_config.h"

#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"

namespace qf::inline foundation {

PlayerProfileConfig& PlayerProfileConfig::Shared() {
  return SharedRecord<PlayerProfileConfig>(CONST::PLAYER_PROFILE_CONFIG_PATH);
}
std::string PlayerProfileConfig::ToJson() const { return WriteRecord(*this); }

// Any int can be cast to the enum, so an id from a record needs no range check: an unknown one
// matches no row. The result points into the list.
const AvatarProfileImageItem* PlayerProfileConfig::FindAvatar(int id) const {
  return FindRow(avatars, &AvatarProfileImageItem::id, AvatarProfileImageID{id});
}

const FrameProfileImageItem* PlayerProfileConfig::FindFrame(int id) const {
  return FindRow(frames, &FrameProfileImageItem::id, FrameProfileImageID{id});
}

const ThemeProfileImageItem* PlayerProfileConfig::FindTheme(int id) const {
  return FindRow(themes, &ThemeProfileImageItem::id, ThemeProfileImageID{id});
}

const ScrewProfileImageItem* PlayerProfileConfig::FindScrew(int id) const {
  return FindRow(screws, &ScrewProfileImageItem::id, ScrewProfileImageID{id});
}

}  // namespace qf::inline foundation
