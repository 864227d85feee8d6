/*
 * Holds the daily quest settings and the player's progress as plain structs, described to Boost so
 * that code can walk their fields by name. Settings and progress meet through keys, not pointers:
 * QuestIndex stands for a quest within its list, and QuestMilestoneType ties together the star
 * thresholds, the chests and the payout counts.
 */
#pragma once

#include "foundation/records/item.h"

namespace qf::inline foundation {

// Values follow the declaration order, so a member inserted in the middle renumbers those after
// it. A member left out of the list below is unknown to EnumFromName, and EnumName gives its
// number: WinRace would come out as 5.
enum class QuestType { None, LoginToTheGame, UseBoosters, WinGames, WinGamesInARow, WinRace, WinDailyChallenge };
BOOST_DESCRIBE_ENUM(QuestType, None, LoginToTheGame, UseBoosters, WinGames, WinGamesInARow, WinRace, WinDailyChallenge)

enum class QuestMilestoneType { _20Stars, _40Stars, _60Stars, _80Stars, _100Stars, Finish };
// A C++ name cannot begin with a digit, hence the underscore; it is part of the described name as
// well.
BOOST_DESCRIBE_ENUM(QuestMilestoneType, _20Stars, _40Stars, _60Stars, _80Stars, _100Stars, Finish)

enum class QuestRewardType { star };
BOOST_DESCRIBE_ENUM(QuestRewardType, star)

// One quest.
struct QuestConfigItem {
  // The field has the same name as its type, so the type is written with its namespace to keep the
  // two apart.
  foundation::QuestRewardType QuestRewardType = foundation::QuestRewardType::star;
  int Amount = 0;
  int QuestIndex = 0;  // its key within its list
  foundation::QuestType QuestType = foundation::QuestType::None;
  int Target = 0;
  std::string TextInfo;
  std::string EventName;
};
// Code that walks the described members sees only what is listed here, so a new field has to be
// added to this list too.
BOOST_DESCRIBE_STRUCT(QuestConfigItem, (),
                      (QuestRewardType, Amount, QuestIndex, QuestType, Target, TextInfo, EventName))

// One day's quests.
struct QuestConfigItemList {
  std::vector<QuestConfigItem> Items;
};
BOOST_DESCRIBE_STRUCT(QuestConfigItemList, (), (Items))

struct DailyQuestStarsMilestone {
  QuestMilestoneType Type = QuestMilestoneType::_20Stars;
  int StarsAmount = 0;
};
BOOST_DESCRIBE_STRUCT(DailyQuestStarsMilestone, (), (Type, StarsAmount))

// The variants of one milestone's chest.
struct DailyQuestReward {
  QuestMilestoneType MilestoneType = QuestMilestoneType::_20Stars;
  std::vector<Items> RewardItems;
};
BOOST_DESCRIBE_STRUCT(DailyQuestReward, (), (MilestoneType, RewardItems))

struct DailyQuestRewards {
  std::vector<DailyQuestReward> Rewards;
};
BOOST_DESCRIBE_STRUCT(DailyQuestRewards, (), (Rewards))

struct DailyQuestConfig {
  int NumWatchAdsToGetStarEachTimeOpenApp = 3;
  std::vector<QuestConfigItemList> listQuests;  // used in rotation, one a day
  std::vector<DailyQuestStarsMilestone> StarsMilestone;
  foundation::DailyQuestRewards DailyQuestRewards;
};
BOOST_DESCRIBE_STRUCT(DailyQuestConfig, (),
                      (NumWatchAdsToGetStarEachTimeOpenApp, listQuests, StarsMilestone, DailyQuestRewards))

struct QuestDataItem {
  int QuestIndex = 0;
  int Count = 0;
  bool IsClaimed = false;

  // Keeps the key and puts every other field back to its default: {4, 7, true} becomes {4, 0,
  // false}. The new value is built in full before it is assigned, so reading QuestIndex here is
  // sound.
  void ResetValue() { *this = {.QuestIndex = QuestIndex}; }
};
BOOST_DESCRIBE_STRUCT(QuestDataItem, (), (QuestIndex, Count, IsClaimed))

// How often a milestone has paid out.
struct DailyQuestMilestoneCount {
  QuestMilestoneType MilestoneType = QuestMilestoneType::_20Stars;
  int Count = 0;
};
BOOST_DESCRIBE_STRUCT(DailyQuestMilestoneCount, (), (MilestoneType, Count))

// The player's progress on today's quests.
struct DailyQuestData {
  std::vector<QuestDataItem> Items;
  QuestMilestoneType NextMilestone = QuestMilestoneType::_20Stars;
  std::vector<DailyQuestMilestoneCount> MilestoneCounts;
  int Stars = 0;
  std::string ExpireTime;
  int Day = 0;
  int currentListQuestCount = -1;  // index of today's list; -1 before the first day
};
BOOST_DESCRIBE_STRUCT(DailyQuestData, (),
                      (Items, NextMilestone, MilestoneCounts, Stars, ExpireTime, Day, currentListQuestCount))

}  // namespace qf::inline foundation
