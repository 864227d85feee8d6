/*
 * Declares the catalogue of profile images: avatars, frames, themes and screws, each with its own
 * id enum and row type. The rows carry texts, not loaded images. Code that holds an id as a plain
 * number passes it to the finder of the matching kind and gets the row back. The numbers are
 * separate per kind, so an id means nothing without its kind: 1 is Bunny among avatars but Yellow
 * among frames.
 */
#pragma once

#include "foundation/records/record.h"

namespace qf::inline foundation {

// None comes first, so a zero-initialised value names no kind.
BOOST_DEFINE_ENUM_CLASS(ProfileImageType, None, Avatar, Frame, Theme, Screw)

// Saved records and items carry these ids as numbers: add new ones at the end.
BOOST_DEFINE_ENUM_CLASS(AvatarProfileImageID, Chicken, Bunny, Cat, Fox, Roll, Fly, Bear, Sheep, Crab, Frog, Pirate,
                        Clown, Witch, Viking, Vampire, Zoombie, Santa, Reindeer, LunaNewYear_Children,
                        LunaNewYear_MoneyGold, LunaNewYear_Lion, Comet, Statue_of_liberty, Maple, Rose, Pebble,
                        Sun_flower)
BOOST_DEFINE_ENUM_CLASS(FrameProfileImageID, Brown, Yellow, Green, Blue, Purple, Xmas, Orange, BluePremium, Pink, Fox,
                        Flower, Galaxy, Star, Unicorn, Vampire, Zoombie, LunaNewYear_Children, LunaNewYear_MoneyGold,
                        LunaNewYear_Lion)
BOOST_DEFINE_ENUM_CLASS(ThemeProfileImageID, Wood, Garden, Notebook, Carpet, Sand, VitaminSea, Grass, Winter, Blueprint,
                        Moonlight, SpringGarden, Lake)
BOOST_DEFINE_ENUM_CLASS(ScrewProfileImageID, RoundCrossMetal, RoundCrossWood, RoundHexMetal, RoundFlowerMetal,
                        RoundLineMetal, RoundLineWood, HexCrossWood, HexLeaveBlue, HexFlowerYellow, HexFlowerGreen,
                        HexGearRed, HexGearBlue, HexRoundBlue)

// In the four image records every text but the description is a sprite name.
struct AvatarProfileImageItem {
  // Starts at 0, which is Chicken: this enum has no member for "no image".
  AvatarProfileImageID id{};
  std::string unlockDescription;
  std::string icon;
  std::string character;
  std::string characterBalloonRise;
  std::string characterShadow;
};
// A field added to the struct must be listed here as well, or it is not part of the stored form.
BOOST_DESCRIBE_STRUCT(AvatarProfileImageItem, (),
                      (id, unlockDescription, icon, character, characterBalloonRise, characterShadow))

struct FrameProfileImageItem {
  // The default is Brown, id 0.
  FrameProfileImageID id{};
  std::string unlockDescription;
  std::string icon;
  std::string shadow;
};
BOOST_DESCRIBE_STRUCT(FrameProfileImageItem, (), (id, unlockDescription, icon, shadow))

struct ThemeProfileImageItem {
  // The default is Wood, id 0.
  ThemeProfileImageID id{};
  std::string unlockDescription;
  std::string icon;
  std::string innerIcon;
  std::string shadow;
  std::string board;
  std::string background;
};
BOOST_DESCRIBE_STRUCT(ThemeProfileImageItem, (), (id, unlockDescription, icon, innerIcon, shadow, board, background))

struct ScrewProfileImageItem {
  // The default is RoundCrossMetal, id 0.
  ScrewProfileImageID id{};
  std::string unlockDescription;
  std::string head;
  std::string headAngle;
  std::string thread;
  std::string shadow;
};
BOOST_DESCRIBE_STRUCT(ScrewProfileImageItem, (), (id, unlockDescription, head, headAngle, thread, shadow))

// Every collectable image, in the order the grids show them.
struct PlayerProfileConfig : ZKConfigAsset {
  // Position and id are independent: rows may be reordered for display without touching saved ids.
  // Ids should be unique within a list, as a lookup stops at the first match.
  std::vector<AvatarProfileImageItem> avatars;
  std::vector<FrameProfileImageItem> frames;
  std::vector<ThemeProfileImageItem> themes;
  std::vector<ScrewProfileImageItem> screws;

  static PlayerProfileConfig& Shared();
  std::string ToJson() const override;

  // Null for an id that is not configured.
  const AvatarProfileImageItem* FindAvatar(int id) const;
  // Like the other finders, returns a pointer into the list, which holds only while that list is
  // unchanged.
  const FrameProfileImageItem* FindFrame(int id) const;
  const ThemeProfileImageItem* FindTheme(int id) const;
  const ScrewProfileImageItem* FindScrew(int id) const;
};
BOOST_DESCRIBE_STRUCT(PlayerProfileConfig, (), (avatars, frames, themes, screws))

}  // namespace qf::inline foundation
