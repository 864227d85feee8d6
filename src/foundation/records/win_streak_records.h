#pragma once

#include "foundation/records/item.h"
#include "foundation/time/date_time.h"

namespace qf::inline foundation {

// A bonus on the hard step, earned by wins in a row.
struct WinStreakSkill {
  ItemType SkillItemType = ItemType::None;
  int Streak = 0;
  int Value = 0;  // seconds for AddTime, plates for DestroyIron
};
BOOST_DESCRIBE_STRUCT(WinStreakSkill, (), (SkillItemType, Streak, Value))

// More of a skill, bought for one hard step.
struct WinStreakPackage {
  ItemType SkillItemType = ItemType::None;
  int Value = 0;
  ItemType UnitExchange = ItemType::None;
  int Price = 0;
};
BOOST_DESCRIBE_STRUCT(WinStreakPackage, (), (SkillItemType, Value, UnitExchange, Price))

struct WinStreakSkillFormatter {
  ItemType SkillItemType = ItemType::None;
  std::string SkillFormatter;  // "{0}" stands for the value
};
BOOST_DESCRIBE_STRUCT(WinStreakSkillFormatter, (), (SkillItemType, SkillFormatter))

struct WinStreakConfig {
  std::vector<WinStreakSkill> Skills = {{ItemType::AddTime, 1, 10}, {ItemType::DestroyIron, 2, 1}};
  std::vector<WinStreakPackage> Packages = {{ItemType::AddTime, 30, ItemType::Silver, 1},
                                            {ItemType::DestroyIron, 1, ItemType::Silver, 1}};
  std::vector<WinStreakSkillFormatter> SkillFormatters = {{ItemType::AddTime, "+{0}s"},
                                                          {ItemType::DestroyIron, "x{0}"}};

  const WinStreakSkill* GetWinStreakSkill(ItemType kind) const;
  std::string GetUnitFormatter(ItemType kind) const;
};
BOOST_DESCRIBE_STRUCT(WinStreakConfig, (), (Skills, Packages, SkillFormatters))

// A window of time in which a skill's package is free.
struct WinStreakFreeTime {
  ItemType SkillItemType = ItemType::None;
  std::string EndTime;

  // Lengthens a running window; one that has ended starts again from `now`.
  void SetEndTime(int seconds, DateTime now);
};
BOOST_DESCRIBE_STRUCT(WinStreakFreeTime, (), (SkillItemType, EndTime))

// The saved streak. `now` is always the trusted time.
struct WinStreakData {
  int WinStreakCount = 0;
  int MaxWinStreakCount = 0;
  std::vector<WinStreakFreeTime> WinStreakFreeTimes;

  void AddWinStreak();
  void AddFreeTime(ItemType kind, int seconds, DateTime now);
  // Drops the kind's window once it has ended.
  bool IsFreeTime(ItemType kind, DateTime now);
  DateTime GetEndFreeTime(ItemType kind) const;
};
BOOST_DESCRIBE_STRUCT(WinStreakData, (), (WinStreakCount, MaxWinStreakCount, WinStreakFreeTimes))

}  // namespace qf::inline foundation
