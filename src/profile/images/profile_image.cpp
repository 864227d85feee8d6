/*
 * Announces unlocks and equipped images over the event bus, each kind sending the data its own
 * listeners need.
 */
#include "profile/images/profile_image.h"

#include "foundation/bus/event_bus.h"

namespace qf::profile {

void BaseProfileImage::Unlock() {
  // Handlers run while IsUnlocked still gives false. The notice goes out once it gives true.
  OnUnlocked(id_);
  isUnlocked_ = true;
  Broadcast<ListenType::PlayerProfileNotice>({type_, true});
}

void AvatarProfileImage::BroadcastChange() const {
  Broadcast<ListenType::ChangeAvatarProfile>(Icon());
  Broadcast<ListenType::ChangeAvatarProfileType>(Id());
}

void FrameProfileImage::BroadcastChange() const { Broadcast<ListenType::ChangeFrameProfile>(Icon()); }

void ThemeProfileImage::BroadcastChange() const { Broadcast<ListenType::ChangeBackgroundProfile>(Pictures()); }

void ScrewProfileImage::BroadcastChange() const { Broadcast<ListenType::ChangeScrewProfile>(Skin()); }

}  // namespace qf::profile
