#pragma once

#include <memory>
#include <vector>

#include "profile/images/profile_image.h"
#include "profile/images/unlock_config.h"

namespace qf::profile {

using ProfileImages = std::vector<std::unique_ptr<BaseProfileImage>>;

// The images of one kind. Keeps what is owned and what is equipped in step with that kind's fields of the saved record.
class ImageProfileService : public Object {
 public:
  // Everyone owns it, and it stands in for an equipped image that no longer exists.
  static constexpr int kStarterId = 0;

  // `images` holds the starter. The other three live as long as the service.
  ImageProfileService(ProfileImages images, const std::vector<UnlockableLevel>& unlockLevels, int& usedId,
                      std::vector<int>& ownedIds);

  // In the order of the configuration.
  const ProfileImages& Images() const { return images_; }
  BaseProfileImage* GetProfileImage(int id) const;
  BaseProfileImage& GetCurrentEquipped() const;
  bool IsUnlocked(int id) const;

  // An id with no image is logged and ignored.
  void Unlock(int id);
  // Everything that unlocks at this level or before.
  void IterativeUnlock(int level);
  // Announces the image even when it is equipped already; saves and gives true only when it was not.
  bool Select(BaseProfileImage& image);
  // Marks the image that the record names, and no other, as equipped.
  void UpdateCurrentEquipped();

 private:
  ProfileImages images_;
  const std::vector<UnlockableLevel>& unlockLevels_;
  int& usedId_;
  std::vector<int>& ownedIds_;
};

}  // namespace qf::profile
