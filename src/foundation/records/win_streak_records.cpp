/*
 * Looks up win streak settings by item kind, and keeps the streak count and the free-time windows.
 * A window's end is stored as text and parsed for each comparison, against a time that the caller
 * passes in.
 */
#include "foundation/records/win_streak_records.h"

#include <algorithm>
#include <limits>

#include "foundation/time/time_text.h"

namespace qf::inline foundation {

const WinStreakSkill* WinStreakConfig::GetWinStreakSkill(ItemType kind) const {
  return FindRow(Skills, &WinStreakSkill::SkillItemType, kind);
}

std::string WinStreakConfig::GetUnitFormatter(ItemType kind) const {
  const auto* row = FindRow(SkillFormatters, &WinStreakSkillFormatter::SkillItemType, kind);
  return row ? row->SkillFormatter : "";
}

void WinStreakFreeTime::SetEndTime(int seconds, DateTime now) {
  // Counts from the later of `now` and the stored end. At 12:00, adding 60 seconds to a window
  // that ends at 12:10 gives 12:11; one that ended at 11:50 gives 12:01.
  EndTime = ZKDateTimeToString(std::max(now, ZKStringToDateTime(EndTime)).AddSeconds(seconds));
}

void WinStreakData::AddWinStreak() {
  // At the largest int the count stays put instead of overflowing.
  if (WinStreakCount < std::numeric_limits<int>::max()) ++WinStreakCount;
  MaxWinStreakCount = std::max(MaxWinStreakCount, WinStreakCount);
}

void WinStreakData::AddFreeTime(ItemType kind, int seconds, DateTime now) {
  auto* window = FindRow(WinStreakFreeTimes, &WinStreakFreeTime::SkillItemType, kind);
  if (!window) window = &WinStreakFreeTimes.emplace_back(kind);
  window->SetEndTime(seconds, now);
}

bool WinStreakData::IsFreeTime(ItemType kind, DateTime now) {
  const auto window = std::ranges::find(WinStreakFreeTimes, kind, &WinStreakFreeTime::SkillItemType);
  if (window == WinStreakFreeTimes.end()) return false;
  // The end is exclusive: when `now` equals it, the window is over and is erased, which shifts
  // later entries.
  if (now < ZKStringToDateTime(window->EndTime)) return true;
  WinStreakFreeTimes.erase(window);
  return false;
}

DateTime WinStreakData::GetEndFreeTime(ItemType kind) const {
  const auto* window = FindRow(WinStreakFreeTimes, &WinStreakFreeTime::SkillItemType, kind);
  // May give a time already past, since only IsFreeTime removes ended windows.
  return window ? ZKStringToDateTime(window->EndTime) : DateTime::Min();
}

}  // namespace qf::inline foundation
