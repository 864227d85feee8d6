/*
 * Builds the four image services from the configured items, the unlock ladders and the saved
 * profile, then runs on bus events. A claim event unlocks an image in the service of its kind, a
 * default-mode win checks the ladders again, and the other win events raise a saved counter. The
 * services are given fields of the one shared PlayerProfileData, the record that also holds the
 * statistics, and each counter change asks for that record to be saved.
 */
#include "profile/player_profile_service.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/log.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/data_type.h"
#include "foundation/records/enum_names.h"
#include "foundation/records/user_data.h"
#include "gameplay/board/level.h"

namespace qf::profile {
namespace {

// Counts up but stops at the largest int, where one more would be signed overflow and so undefined
// behaviour.
int Next(int count) { return count == std::numeric_limits<int>::max() ? count : count + 1; }

// Builds one image per distinct id, in configured order. The first entry wins: of ids 4, 7, 4 the
// second 4 is logged and dropped.
template <class Image, class Item>
ProfileImages MakeImages(const std::vector<Item>& items) {
  ProfileImages images;
  const auto has = [&](int id) { return std::ranges::find(images, id, &BaseProfileImage::Id) != images.end(); };
  for (const Item& item : items) {
    if (has(static_cast<int>(item.id))) {
      log::Error("{} {} is configured twice", EnumName(Image::kType), EnumName(item.id));
    } else {
      images.push_back(std::make_unique<Image>(item));
    }
  }
  // There must be a starter to equip, so a missing one is made from a default Item and put at the
  // front.
  if (!has(ImageProfileService::kStarterId)) {
    log::Error("The starter {} is not configured", EnumName(Image::kType));
    images.insert(images.begin(), std::make_unique<Image>(Item{}));
  }
  return images;
}

}  // namespace

// data_ is declared before the services in the class, so it is already bound when their
// initialisers use its fields. Moving it below them would break that.
PlayerProfileService::PlayerProfileService()
    : data_(PlayerProfileData::Shared()),
      avatarService_(MakeImages<AvatarProfileImage>(PlayerProfileConfig::Shared().avatars),
                     PlayerProfileImageUnlockConfig::Shared().unlockableAvatars, data_.avatarUsedIdx,
                     data_.avatarsUnlocked),
      frameService_(MakeImages<FrameProfileImage>(PlayerProfileConfig::Shared().frames),
                    PlayerProfileImageUnlockConfig::Shared().unlockableFrames, data_.frameUsedIdx,
                    data_.framesUnlocked),
      themeService_(MakeImages<ThemeProfileImage>(PlayerProfileConfig::Shared().themes),
                    PlayerProfileImageUnlockConfig::Shared().unlockableThemes, data_.themeUsedIdx,
                    data_.themesUnlocked),
      screwService_(MakeImages<ScrewProfileImage>(PlayerProfileConfig::Shared().screws),
                    PlayerProfileImageUnlockConfig::Shared().unlockableScrews, data_.screwUsedIdx,
                    data_.screwUnlocked) {
  Listen<ListenType::ClaimAvatar>(&avatarService_, &ImageProfileService::Unlock);
  Listen<ListenType::ClaimFrame>(&frameService_, &ImageProfileService::Unlock);
  Listen<ListenType::ClaimTheme>(&themeService_, &ImageProfileService::Unlock);
  Listen<ListenType::ClaimScrew>(&screwService_, &ImageProfileService::Unlock);
  // A level that has just loaded is told the equipped theme's board.
  gameplay::Level::OnLevelLoaded().Connect(this, [this] {
    Broadcast<ListenType::UpdateBoardInLevel>(GetCurrentEquipped<ThemeProfileImage>().Pictures().Board);
  });
  // Catches up with the level that the saved data already holds; later checks come from
  // WinDefaultMode.
  CheckForUnlock();

  Listen<ListenType::IncrementFirstTryWin>(this, [this] { Increment(data_.stats.firstTryWinCount); });
  Listen<ListenType::IncrementLevelRaceWin>(this, [this] { Increment(data_.stats.levelRaceWinCount); });
  Listen<ListenType::IncrementDailyQuestWin>(this, [this] { Increment(data_.stats.dailyQuestWinCount); });
  Listen<ListenType::IncrementBalloonRiseWin>(this, [this] { Increment(data_.stats.balloonRiseWinCount); });
  Listen<ListenType::WinDefaultMode>(this, &PlayerProfileService::CheckForUnlock);
}

void PlayerProfileService::CheckForUnlock() {
  // A win is announced before the ladder advances.
  const int level = Next(UserData::Shared().CurrentLevel);
  for (auto* kind : {&avatarService_, &frameService_, &themeService_, &screwService_}) kind->IterativeUnlock(level);
}

void PlayerProfileService::UpdateCurrentEquippedUpToNow() {
  for (auto* kind : {&avatarService_, &frameService_, &themeService_, &screwService_}) kind->UpdateCurrentEquipped();
}

// The getters in the header cast the result to T without a check, so each type must lead to the
// service that was built with that same image class.
const ImageProfileService& PlayerProfileService::Kind(ProfileImageType type) const {
  switch (type) {
    case ProfileImageType::Avatar: return avatarService_;
    case ProfileImageType::Frame: return frameService_;
    case ProfileImageType::Theme: return themeService_;
    case ProfileImageType::Screw: return screwService_;
    default: throw std::invalid_argument("There are no profile images of the kind " + EnumName(type));
  }
}

void PlayerProfileService::Increment(int& counter) {
  // The counter changes first, so that both the listeners and the save see the new number.
  counter = Next(counter);
  OnUpdateStats(data_.stats);
  Broadcast<ListenType::SaveData>(DataType::UserProfileData);
}

}  // namespace qf::profile
