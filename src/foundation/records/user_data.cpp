/*
 * Builds, loads and saves the main record. The constructor supplies the starting inventory, which
 * Reset restores and which a newly parsed record keeps when its text has no Items.
 */
#include "foundation/records/user_data.h"

#include "engine/core/log.h"
#include "foundation/records/enum_names.h"
#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"

namespace qf::inline foundation {

UserData::UserData()
    : Items{{ItemType::Coin, 0},          {ItemType::Gold, 0},        {ItemType::Silver, 0}, {ItemType::RemoveAds, 0},
            {ItemType::InfiniteLives, 0}, {ItemType::Screwdriver, 1}, {ItemType::Hammer, 1}, {ItemType::Drill, 1},
            {ItemType::Reset, 1},         {ItemType::Undo, 1}} {}

void UserData::Reset() { *this = UserData(); }

UserData& UserData::Shared() { return SharedRecord<UserData>(CONST::USER_DATA_PATH); }
std::string UserData::ToJson() const { return WriteRecord(*this); }
void UserData::FromJson(std::string_view text) {
  // Must come before the loop, as it replaces Items whole. Bad text throws here, so the loop never
  // runs on it.
  ReadRecord(text, *this);
  // A damaged or edited file must not leave the player owing anything.
  for (Item& item : Items) {
    // A balance of -5 is logged and set to 0; zero and above pass unchanged.
    if (item.Amount >= 0) continue;
    log::Error("The saved balance of {} was {}; it is 0 now", EnumName(item.Type), item.Amount);
    item.Amount = 0;
  }
}

}  // namespace qf::inline foundation
