/*
 * Repairs the saved ids of one image kind, then keeps the flags on the image objects equal to
 * them. The record's fields are held by reference, so Unlock and Select write straight into it and
 * then broadcast a save. Images call back into Select through the function that the constructor
 * gives them.
 */
#include "profile/images/image_profile_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/data_type.h"
#include "foundation/records/enum_names.h"

namespace qf::profile {
namespace {

void SaveData() { Broadcast<ListenType::SaveData>(DataType::UserProfileData); }

}  // namespace

ImageProfileService::ImageProfileService(ProfileImages images, const std::vector<UnlockableLevel>& unlockLevels,
                                         int& usedId, std::vector<int>& ownedIds)
    : images_(std::move(images)), unlockLevels_(unlockLevels), usedId_(usedId), ownedIds_(ownedIds) {
  // Done before the loop below, so that the starter is flagged as unlocked too.
  if (!IsUnlocked(kStarterId)) ownedIds_.push_back(kStarterId);
  if (!GetProfileImage(usedId_)) {
    log::Error("The equipped {} {} has no image", EnumName(images_.front()->Type()), usedId_);
    usedId_ = kStarterId;
  }
  for (const auto& image : images_) {
    image->isUnlocked_ = IsUnlocked(image->Id());
    image->trySelect_ = [this](BaseProfileImage& chosen) { return Select(chosen); };
  }
  UpdateCurrentEquipped();
}

BaseProfileImage* ImageProfileService::GetProfileImage(int id) const {
  const auto found = std::ranges::find(images_, id, &BaseProfileImage::Id);
  return found == images_.end() ? nullptr : found->get();
}

BaseProfileImage& ImageProfileService::GetCurrentEquipped() const {
  BaseProfileImage* image = GetProfileImage(usedId_);
  // Relies on the starter being among the images, as the pointer is not checked again.
  return *(image ? image : GetProfileImage(kStarterId));
}

bool ImageProfileService::IsUnlocked(int id) const { return std::ranges::find(ownedIds_, id) != ownedIds_.end(); }

void ImageProfileService::Unlock(int id) {
  BaseProfileImage* image = GetProfileImage(id);
  if (!image) {
    log::Error("{} {} cannot be unlocked: it has no image", EnumName(images_.front()->Type()), id);
    return;
  }
  // An owned id adds no duplicate, signal or save, so IterativeUnlock can be repeated for the same
  // level.
  if (IsUnlocked(id)) return;
  ownedIds_.push_back(id);
  image->Unlock();
  SaveData();
}

void ImageProfileService::IterativeUnlock(int level) {
  for (const UnlockableLevel& entry : unlockLevels_) {
    // At level 10, entries for levels 5 and 10 are unlocked and one for 15 is not.
    if (level >= entry.levelToUnlock) Unlock(entry.id);
  }
}

bool ImageProfileService::Select(BaseProfileImage& image) {
  BaseProfileImage& current = GetCurrentEquipped();
  const bool changes = &current != &image;
  // The old image is told first, while usedId_ still names it. Handlers of both signals therefore
  // run before the record and the equipped flags change.
  if (changes) current.OnDeselected();
  image.OnSelected(true);
  if (!changes) return false;

  usedId_ = image.Id();
  UpdateCurrentEquipped();
  SaveData();
  return true;
}

void ImageProfileService::UpdateCurrentEquipped() {
  const BaseProfileImage* equipped = &GetCurrentEquipped();
  for (const auto& image : images_) image->isCurrentEquipped_ = image.get() == equipped;
}

}  // namespace qf::profile
