/*
 * Maps a record kind to the shared object that holds it, so that a caller can handle different
 * saved records through their common base. The result points at the shared object itself and not
 * at a copy, so the caller must not delete it.
 */
#include "foundation/records/data_type.h"

#include "foundation/records/lucky_draw_data.h"
#include "foundation/records/nut_fest_data.h"
#include "foundation/records/piggy_bank_data.h"
#include "foundation/records/player_profile_data.h"
#include "foundation/records/progression_chest_data.h"
#include "foundation/records/seasonal_treasure_data.h"
#include "foundation/records/shop_data.h"
#include "foundation/records/user_data.h"

namespace qf::inline foundation {

ZKDataAsset* FindSavedRecord(DataType type) {
  // Shared() runs only for the chosen case, so asking for one kind does not fetch the others.
  switch (type) {
    case DataType::UserData: return &UserData::Shared();
    case DataType::UserLuckyDraw: return &LuckyDrawData::Shared();
    case DataType::UserShop: return &ShopData::Shared();
    case DataType::UserSeasonalTreasureData: return &SeasonalTreasureData::Shared();
    case DataType::UserProgressionChestData: return &ProgressionChestData::Shared();
    case DataType::UserProfileData: return &PlayerProfileData::Shared();
    case DataType::PiggyBank: return &PiggyBankData::Shared();
    case DataType::NutFest: return &NutFestData::Shared();
    default: return nullptr;
  }
}

}  // namespace qf::inline foundation
