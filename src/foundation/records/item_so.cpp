/*
 * Answers how an item looks from two sources: the ItemSO rows, found by kind, and the
 * PlayerProfileConfig images, found by id. The sprite and prefix getters hand the row they find,
 * or null, to one helper that turns a missing row into empty text. GetAmountString uses the same
 * rows but falls back to the bare number.
 */
#include "foundation/records/item_so.h"

#include <fmt/core.h>

#include "foundation/records/player_profile_config.h"
#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"
#include "foundation/time/time_span.h"

namespace qf::inline foundation {

namespace {

// Takes a pointer to member, so one helper serves rows of different types. It returns a copy,
// which stays valid when the table changes.
template <class Row>
std::string TextOf(const Row* row, std::string Row::*field) {
  return row ? row->*field : "";
}

std::string DurationText(int seconds, TimeFormat format) {
  // Zero reads 0s whatever the format.
  if (seconds == 0) return "0s";
  const TimeSpan span = TimeSpan::FromSeconds(seconds);
  switch (format) {
    case TimeFormat::Seconds: return fmt::format("{}s", seconds);
    case TimeFormat::Minutes: return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
    case TimeFormat::Hours: return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
  }
  // Reached only by a value that is no member of TimeFormat, such as a cast 15.
  return std::to_string(seconds);
}

}  // namespace

ItemSO& ItemSO::Shared() { return SharedRecord<ItemSO>(CONST::ITEM_SO_PATH); }

std::string ItemSO::GetSprite(ItemType type) const { return TextOf(GetReference(type), &ItemSOReference::itemSprite); }

std::string ItemSO::GetRewardSprite(ItemType type) const {
  return TextOf(GetReference(type), &ItemSOReference::rewardSprite);
}

std::string ItemSO::GetPrefix(ItemType type) const { return TextOf(GetReference(type), &ItemSOReference::prefix); }

std::string ItemSO::GetSprite(Item item) const {
  // For the three cosmetic kinds Amount is an image id: {Avatar, 3} looks up avatar 3 and leaves
  // the ItemSO row for Avatar unused.
  switch (item.Type) {
    case ItemType::Avatar: return GetAvatarSprite(item.Amount);
    case ItemType::Frame: return GetFrameSprite(item.Amount);
    case ItemType::Theme:
      return TextOf(PlayerProfileConfig::Shared().FindTheme(item.Amount), &ThemeProfileImageItem::icon);
    default: return GetSprite(item.Type);
  }
}

std::string ItemSO::GetAvatarSprite(int id) const {
  return TextOf(PlayerProfileConfig::Shared().FindAvatar(id), &AvatarProfileImageItem::icon);
}

std::string ItemSO::GetFrameSprite(int id) const {
  return TextOf(PlayerProfileConfig::Shared().FindFrame(id), &FrameProfileImageItem::icon);
}

std::string ItemSO::GetAmountString(ItemType type, int amount, TimeFormat format) const {
  const ItemSOReference* row = GetReference(type);
  if (!row) return std::to_string(amount);
  const bool timed = type == ItemType::InfiniteLives || type == ItemType::AddTime || type == ItemType::DestroyIron;
  // With the prefix "x", 90 of InfiniteLives in the Minutes format gives x01:30, while 90 coins
  // give x90.
  return row->prefix + (timed ? DurationText(amount, format) : std::to_string(amount));
}

}  // namespace qf::inline foundation
