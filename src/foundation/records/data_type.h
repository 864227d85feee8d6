#pragma once

#include "foundation/records/record.h"

namespace qf::inline foundation {

// The kinds of saved record. Each has one file, named after the member in lower case.
enum class DataType {
  None,
  UserData,
  UserTheme,
  UserDailyChallenge,
  UserLuckyDraw,
  UserShop,
  UserSeasonalTreasureData,
  UserProgressionChestData,
  UserProfileData,
  PiggyBank,
  NutFest,
};
BOOST_DESCRIBE_ENUM(DataType, None, UserData, UserTheme, UserDailyChallenge, UserLuckyDraw, UserShop,
                    UserSeasonalTreasureData, UserProgressionChestData, UserProfileData, PiggyBank, NutFest)

// The shared record of a kind. Null for the kinds that only keep their number: None, UserTheme, UserDailyChallenge.
ZKDataAsset* FindSavedRecord(DataType type);

}  // namespace qf::inline foundation
