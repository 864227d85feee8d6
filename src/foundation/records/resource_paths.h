/*
 * Gives names to the resource paths that the record loaders take, in one group for records and
 * configuration and one for tables. A path is relative to the assets folder and has no extension,
 * since FindJsonResource adds ".json" to it. The views refer to string literals, which last for
 * the whole run, so a loader may keep one without copying it. A path that matches no file is found
 * only at run time: SharedRecord logs it and falls back to defaults, while ReadFromResources
 * throws.
 */
#pragma once

#include <string_view>

namespace qf::inline foundation {

// Resource paths of the saved records' initial values and of the configuration assets.
namespace CONST {

// UserData::Shared() loads this as "Data/UserData.json"; an extension written here would be
// doubled.
inline constexpr std::string_view USER_DATA_PATH = "Data/UserData";
inline constexpr std::string_view LUCKY_DRAW_USER_DATA_PATH = "Data/UserLuckyDrawData";
inline constexpr std::string_view SHOP_USER_DATA_PATH = "Data/ShopData";
inline constexpr std::string_view SEASONAL_TREASURE_DATA_PATH = "Data/SeasonalTreasureData";
inline constexpr std::string_view PROGRESSION_CHEST_DATA_PATH = "Data/ProgressionChestData";
// Despite CONFIG in its name this lies under Data/; the similar PLAYER_PROFILE_CONFIG_PATH lies
// under Config/, so the two are easy to swap.
inline constexpr std::string_view PLAYER_PROFILE_CONFIG_DATA = "Data/PlayerProfileData";
inline constexpr std::string_view PIGGY_BANK_DATA_PATH = "Data/PiggyBankData";
inline constexpr std::string_view NUT_FEST_DATA_PATH = "Data/NutFestData";
inline constexpr std::string_view AUDIO_CONFIG_PATH = "Config/AudioConfig";
inline constexpr std::string_view GAME_CONFIG_PATH = "Config/GameConfig";
inline constexpr std::string_view ITEM_SO_PATH = "Config/ItemSO";
inline constexpr std::string_view GIFT_BOX_SPRITE_PATH = "Config/GiftBoxSpriteSO";
inline constexpr std::string_view BUILD_CONFIG_PATH = "Config/BuildConfig";
inline constexpr std::string_view LUCKY_DRAW_CONFIG_PATH = "Config/LuckyDrawConfig";
inline constexpr std::string_view LUCKY_DRAW_FREE_DESIGN = "Config/FreeLuckyDrawDesign";
inline constexpr std::string_view LUCKY_DRAW_PREMIUM_DESIGN = "Config/PremiumLuckyDrawDesign";
inline constexpr std::string_view SHOP_CONFIG_PATH = "Config/ShopConfig";
inline constexpr std::string_view SEASONAL_TREASURE_CONFIG_PATH = "Config/SeasonalTreasureConfig";
inline constexpr std::string_view PROGRESSION_CHEST_CONFIG_PATH = "Config/ProgressionChestConfig";
inline constexpr std::string_view PLAYER_PROFILE_CONFIG_PATH = "Config/PlayerProfileConfig";
inline constexpr std::string_view PLAYER_PROFILE_CONFIG_UNLOCKABLE_PATH = "Config/PlayerProfileImageUnlockConfig";
inline constexpr std::string_view PIGGY_BANK_CONFIG_PATH = "Config/PiggyBankConfig";

}  // namespace CONST

// Resource paths of the JSON tables.
namespace TextResourcePath {

inline constexpr std::string_view DAILY_CHALLENGE_REWARD = "TextAsset/DailyChallengeReward";
inline constexpr std::string_view LEVEL_ORDER_DEFAULT = "TextAsset/LevelOrderDefault";
// The file is called LevelConfig, unlike the constant, so search for the path as well as the name
// when changing either.
inline constexpr std::string_view LEVEL_DEFAULT_TIME_CONFIG = "TextAsset/LevelConfig";
inline constexpr std::string_view LEVEL_ORDER_DAILY_CHALLENGE = "TextAsset/LevelOrderDailyChallenge";
inline constexpr std::string_view BALLOON_RISE_TEXT_ASSET_PATH = "TextAsset/BalloonRise";
inline constexpr std::string_view LEVEL_RACE_TEXT_ASSET_PATH = "TextAsset/LevelRace";
inline constexpr std::string_view DUMMY_NAMES_TEXT_ASSET_PATH = "TextAsset/DummyNames";
inline constexpr std::string_view ATTRIBUTION_EVENTS = "TextAsset/AttributionEvents";

}  // namespace TextResourcePath
}  // namespace qf::inline foundation
