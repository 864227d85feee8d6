#pragma once

#include <functional>
#include <string>

#include "engine/core/signal.h"
#include "foundation/bus/payloads.h"
#include "foundation/records/player_profile_config.h"

namespace qf::profile {

// One collectable image: its pictures, by sprite name, and whether the player owns and wears it.
class BaseProfileImage : public Object {
 public:
  ProfileImageType Type() const { return type_; }
  int Id() const { return id_; }
  // Empty for a screw skin.
  const std::string& Icon() const { return icon_; }
  const std::string& UnlockDescription() const { return unlockDescription_; }
  // What the collection page shows: the image once it is owned, its silhouette before.
  virtual const std::string& CollectionPicture() const = 0;

  bool IsUnlocked() const { return isUnlocked_; }
  bool IsCurrentEquipped() const { return isCurrentEquipped_; }

  // Equips it. False when it was equipped already.
  bool TrySelect() { return trySelect_(*this); }

  // The flag asks for sound and haptic feedback.
  Signal<bool> OnSelected;
  Signal<> OnDeselected;
  Signal<int> OnUnlocked;

 protected:
  template <class Item>
  BaseProfileImage(ProfileImageType type, const Item& item, std::string icon)
      : type_(type),
        id_(static_cast<int>(item.id)),
        icon_(std::move(icon)),
        unlockDescription_(item.unlockDescription) {
    OnSelected.Connect(this, [this](bool) { BroadcastChange(); });
  }

  // Tells every picture of the game to follow.
  virtual void BroadcastChange() const = 0;

 private:
  friend class ImageProfileService;

  void Unlock();

  ProfileImageType type_;
  int id_;
  std::string icon_;
  std::string unlockDescription_;
  bool isUnlocked_ = false;
  bool isCurrentEquipped_ = false;
  std::function<bool(BaseProfileImage&)> trySelect_;
};

// The player's character; its icon is the round portrait.
class AvatarProfileImage final : public BaseProfileImage {
 public:
  static constexpr auto kType = ProfileImageType::Avatar;
  explicit AvatarProfileImage(const AvatarProfileImageItem& item)
      : BaseProfileImage(kType, item, item.icon), item_(item) {}

  const std::string& CharacterIcon() const { return item_.character; }
  const std::string& CharacterShadowIcon() const { return item_.characterShadow; }
  const std::string& CharacterBalloonRise() const { return item_.characterBalloonRise; }
  const std::string& CollectionPicture() const override {
    return IsUnlocked() ? CharacterIcon() : CharacterShadowIcon();
  }

 private:
  void BroadcastChange() const override;

  AvatarProfileImageItem item_;
};

// The ring round the portrait.
class FrameProfileImage final : public BaseProfileImage {
 public:
  static constexpr auto kType = ProfileImageType::Frame;
  explicit FrameProfileImage(const FrameProfileImageItem& item)
      : BaseProfileImage(kType, item, item.icon), shadow_(item.shadow) {}

  const std::string& CollectionPicture() const override { return IsUnlocked() ? Icon() : shadow_; }

 private:
  void BroadcastChange() const override;

  std::string shadow_;
};

// The board of a level and the background behind it.
class ThemeProfileImage final : public BaseProfileImage {
 public:
  static constexpr auto kType = ProfileImageType::Theme;
  explicit ThemeProfileImage(const ThemeProfileImageItem& item)
      : BaseProfileImage(kType, item, item.icon), item_(item) {}

  ThemePictures Pictures() const { return {item_.background, item_.board}; }
  const std::string& CollectionPicture() const override { return IsUnlocked() ? item_.innerIcon : item_.shadow; }

 private:
  void BroadcastChange() const override;

  ThemeProfileImageItem item_;
};

// The look of every screw on the board.
class ScrewProfileImage final : public BaseProfileImage {
 public:
  static constexpr auto kType = ProfileImageType::Screw;
  explicit ScrewProfileImage(const ScrewProfileImageItem& item) : BaseProfileImage(kType, item, {}), item_(item) {}

  ScrewSkin Skin() const { return {item_.head, item_.headAngle, item_.thread}; }
  const std::string& CollectionPicture() const override { return IsUnlocked() ? item_.head : item_.shadow; }

 private:
  void BroadcastChange() const override;

  ScrewProfileImageItem item_;
};

}  // namespace qf::profile
