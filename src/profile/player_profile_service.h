#pragma once

#include "foundation/records/player_profile_data.h"
#include "profile/images/image_profile_service.h"

namespace qf::profile {

// The way in to the profile, from `Resolve<PlayerProfileService>()`: the collectable images, which of them are owned
// and equipped, and the statistics. Whatever shows an equipped image reads it here when it starts, and follows the
// bus's Change...Profile events from then on.
class PlayerProfileService : public Object {
 public:
  PlayerProfileService();

  // T is one of the four image classes.
  template <class T>
  T& GetCurrentEquipped() const {
    return static_cast<T&>(Kind(T::kType).GetCurrentEquipped());
  }

  // Null for an id that has no image.
  template <class T>
  T* GetProfileImage(int id) const {
    return static_cast<T*>(Kind(T::kType).GetProfileImage(id));
  }

  const ProfileImages& Images(ProfileImageType type) const { return Kind(type).Images(); }
  const PlayerProfileStats& Stats() const { return data_.stats; }

  // Unlocks what the player's level has earned.
  void CheckForUnlock();
  void UpdateCurrentEquippedUpToNow();

  Signal<PlayerProfileStats> OnUpdateStats;

 private:
  const ImageProfileService& Kind(ProfileImageType type) const;
  void Increment(int& counter);

  PlayerProfileData& data_;
  ImageProfileService avatarService_;
  ImageProfileService frameService_;
  ImageProfileService themeService_;
  ImageProfileService screwService_;
};

}  // namespace qf::profile
