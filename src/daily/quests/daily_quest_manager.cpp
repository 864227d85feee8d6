/*
 * Keeps the day's quests, the stars they give and the chests those stars open. Game events raise
 * the counts of matching quests; claiming a finished quest adds its stars, and reaching the next
 * star target grants that milestone's chest. Progress lives in the saved user data and the quests
 * in the settings, joined by quest index. Once the day has expired, loading clears the progress
 * and moves on to the next quest list. While the settings are broken the quest list reads as
 * empty, so counting and claiming do nothing.
 */
#include "daily/quests/daily_quest_manager.h"

#include <algorithm>
#include <limits>

#include "foundation/bus/event_bus.h"
#include "foundation/clock/world_time_api.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/game_config.h"
#include "foundation/records/user_data.h"
#include "services/analytics/analytics_manager.h"

namespace qf::daily {
namespace {

constexpr int kMaxMilestoneCount = 20;

const DailyQuestConfig& Config() { return GameConfig::Shared().dailyQuestConfig; }
DailyQuestData& Data() { return UserData::Shared().DailyQuestData; }
void SaveUserData() { UserDataManager::Instance()->SaveUserData(); }

// Room is made before adding, so the sum cannot overflow: a value 1 below the limit with a gain of
// 5 is first cut to 5 below it, and ends at the limit. The gain must not be negative.
int SaturatingAdd(int value, int gain) { return std::min(value, std::numeric_limits<int>::max() - gain) + gain; }

// An index outside the list stands for its first entry.
template <class T>
const T& EntryOrFirst(const std::vector<T>& list, int index) {
  // The list must not be empty, as entry 0 is read whatever the index.
  return list[index >= 0 && index < std::ssize(list) ? index : 0];
}

const DailyQuestStarsMilestone* FindTarget(QuestMilestoneType milestone) {
  return FindRow(Config().StarsMilestone, &DailyQuestStarsMilestone::Type, milestone);
}

const DailyQuestReward* FindChest(QuestMilestoneType milestone) {
  return FindRow(Config().DailyQuestRewards.Rewards, &DailyQuestReward::MilestoneType, milestone);
}

std::string_view FindProblem() {
  if (Config().listQuests.empty()) return "there are no quest lists";
  for (const auto& [quests] : Config().listQuests) {
    if (quests.empty()) return "a list has no quests";
    for (int index = 0; index < std::ssize(quests); ++index) {
      // Looking up each number from 0 to size - 1 also rules out duplicates: with three quests
      // numbered 0, 1 and 1, number 2 is missing.
      const auto* quest = FindRow(quests, &QuestConfigItem::QuestIndex, index);
      if (!quest) return "a list's quests are not numbered from 0";
      if (quest->Target < 1 || quest->Amount < 0) return "a quest has no target, or takes stars away";
    }
  }
  int lastTarget = 0;
  for (int i = 0; i < kQuestMilestoneCount; ++i) {
    const auto* target = FindTarget(static_cast<QuestMilestoneType>(i));
    // lastTarget starts at 0, so the first target must be above 0, and equal targets fail: 20, 40,
    // 40 stops at the third.
    if (!target || target->StarsAmount <= lastTarget) return "it needs five rising star targets";
    lastTarget = target->StarsAmount;
    const auto* chest = FindChest(target->Type);
    if (!chest || chest->RewardItems.empty() ||
        !std::ranges::all_of(chest->RewardItems, IsGrantable, &Items::ListItem)) {
      return "a chest has no usable rewards";
    }
  }
  return {};
}

// Adds a row when the milestone has none. The reference lasts only until another row is added, as
// the vector may move.
int& MilestoneCount(QuestMilestoneType milestone) {
  auto& counts = Data().MilestoneCounts;
  auto* entry = FindRow(counts, &DailyQuestMilestoneCount::MilestoneType, milestone);
  return (entry ? *entry : counts.emplace_back(DailyQuestMilestoneCount{milestone})).Count;
}

void ResetQuestResultsData() {
  DailyQuestData& data = Data();
  data.Items.clear();
  data.NextMilestone = QuestMilestoneType::_20Stars;
  data.Stars = 0;
  for (auto& entry : data.MilestoneCounts) entry.Count = 0;
  data.currentListQuestCount = SaturatingAdd(data.currentListQuestCount, 1);
}

}  // namespace

QF_COMPONENT(DailyQuestManager);

void DailyQuestManager::Awake() {
  SingletonBehaviour::Awake();
  LoadTodayQuestsAndCheckData();
}

void DailyQuestManager::Start() {
  Listen<ListenType::WinDefaultMode>(this, [this] {
    AddQuestCount(QuestType::WinGames);
    AddQuestCount(QuestType::WinGamesInARow);
  });
  Listen<ListenType::Lose>(this, [this] { ResetQuestCount(QuestType::WinGamesInARow); });
  Listen<ListenType::WinDailyChallengetMode>(this, [this] { AddQuestCount(QuestType::WinDailyChallenge); });
}

bool DailyQuestManager::IsActive() const { return check_.Passes(FindProblem()); }

TimeSpan DailyQuestManager::RemainTime() const {
  // Both sides drop the time of day, so the result is in whole days.
  return ZKStringToDateTime(Data().ExpireTime).Date() - WorldTimeAPI::GetCurrentTime().Date();
}

void DailyQuestManager::LoadTodayQuestsAndCheckData() {
  if (!IsActive() || !IsExpriredTime()) return;
  ResetQuestResultsData();
  Data().ExpireTime = ZKDateTimeToString(WorldTimeAPI::NextDay());
  int& list = Data().currentListQuestCount;
  // The reset has just moved the index on: with three lists, 2 became 3 and returns to 0. An index
  // left too high by settings with fewer lists is caught here too.
  if (list < 0 || list >= std::ssize(Config().listQuests)) list = 0;
  SaveUserData();
}

std::span<const QuestConfigItem> DailyQuestManager::QuestConfigItems() const {
  if (!IsActive()) return {};
  return EntryOrFirst(Config().listQuests, Data().currentListQuestCount).Items;
}

const QuestConfigItem* DailyQuestManager::FindQuestConfig(int questIndex) const {
  const auto quests = QuestConfigItems();
  return FindRow(quests, &QuestConfigItem::QuestIndex, questIndex);
}

QuestDataItem& DailyQuestManager::FindQuestData(int questIndex) {
  auto* entry = FindRow(Data().Items, &QuestDataItem::QuestIndex, questIndex);
  // Adding an entry may move the others, so do not hold an earlier reference across this call.
  return entry ? *entry : Data().Items.emplace_back(QuestDataItem{questIndex});
}

bool DailyQuestManager::IsCompletedQuest(int questIndex) const {
  const QuestConfigItem* quest = FindQuestConfig(questIndex);
  return quest && GetQuestCount(questIndex) >= quest->Target && !IsClaimedQuest(questIndex);
}

bool DailyQuestManager::CanClaimAQuest() const {
  return std::ranges::any_of(QuestConfigItems(), [this](auto& quest) { return IsCompletedQuest(quest.QuestIndex); });
}

bool DailyQuestManager::CanAddQuestCount(const QuestConfigItem& quest) const {
  return GetQuestCount(quest.QuestIndex) < quest.Target && !IsClaimedQuest(quest.QuestIndex);
}

void DailyQuestManager::AddQuestCount(QuestType type) {
  for (const QuestConfigItem& quest : QuestConfigItems()) {
    if (quest.QuestType != type || !CanAddQuestCount(quest)) continue;
    ++FindQuestData(quest.QuestIndex).Count;
    ActionUpdateUI();
  }
}

void DailyQuestManager::ResetQuestCount(QuestType type) {
  for (const QuestConfigItem& quest : QuestConfigItems()) {
    // A quest already at its target is skipped, so a loss does not undo a finished streak that is
    // still unclaimed.
    if (quest.QuestType != type || !CanAddQuestCount(quest)) continue;
    FindQuestData(quest.QuestIndex).Count = 0;
    ActionUpdateUI();
    SaveUserData();
  }
}

void DailyQuestManager::ClaimQuest(int questIndex) {
  if (!IsCompletedQuest(questIndex)) return;
  const QuestConfigItem& quest = *FindQuestConfig(questIndex);
  // Set before CheckReward and the update notify others, so that they see the quest as claimed and
  // a repeated claim is refused.
  FindQuestData(questIndex).IsClaimed = true;
  if (quest.QuestRewardType == QuestRewardType::star) Data().Stars = SaturatingAdd(Stars(), quest.Amount);
  CheckReward();
  ActionUpdateUI();
  SaveUserData();
}

int DailyQuestManager::Stars() const { return std::max(Data().Stars, 0); }

QuestMilestoneType DailyQuestManager::TargetMilestone() const { return Data().NextMilestone; }

int DailyQuestManager::GetStarsTarget(QuestMilestoneType milestone) const {
  const auto* target = FindTarget(milestone);
  return target ? target->StarsAmount : 0;
}

std::vector<Item> DailyQuestManager::GetRewardDailyQuest(QuestMilestoneType milestone) const {
  const DailyQuestReward* chest = FindChest(milestone);
  if (!chest || chest->RewardItems.empty()) return {};
  // The milestone's count picks which of the chest's item lists is given; a count past the end
  // falls back to the first.
  return EntryOrFirst(chest->RewardItems, MilestoneCount(milestone)).ListItem;
}

bool DailyQuestManager::CanReward() const {
  const QuestMilestoneType next = TargetMilestone();
  // The range test matters for Finish and for a damaged saved value: GetStarsTarget gives 0 for a
  // milestone without a target, which any number of stars would reach.
  return IsActive() && next >= QuestMilestoneType::_20Stars && next < QuestMilestoneType::Finish &&
         Stars() >= GetStarsTarget(next);
}

void DailyQuestManager::CheckReward() {
  if (CanReward()) Reward();
}

void DailyQuestManager::Reward() {
  const QuestMilestoneType milestone = TargetMilestone();
  // Copied before the count is raised below, since that count decides the items.
  const std::vector<Item> items = GetRewardDailyQuest(milestone);
  OnActionReward(items);
  UserDataManager::Instance()->Claim(items, {EventSource::daily_quest, EventSourceType::reward}, false);

  int& count = MilestoneCount(milestone);
  count = count < kMaxMilestoneCount ? count + 1 : 0;
  // Moving to the next milestone keeps this chest from being granted again.
  Data().NextMilestone = static_cast<QuestMilestoneType>(static_cast<int>(milestone) + 1);
  if (milestone == QuestMilestoneType::_100Stars) Broadcast<ListenType::IncrementDailyQuestWin>();
  SaveUserData();
  services::AnalyticsManager::Instance()->VL_Track_Feature_Reward("DailyQuestTab", services::FeatureName::daily_quest,
                                                                  items);
}

void DailyQuestManager::ResetAllQuest() {
  ResetQuestResultsData();
  ActionUpdateUI();
}

void DailyQuestManager::CompleteAllQuest() {
  // Claim marks are left as they are, so a claimed quest stays claimed.
  for (const QuestConfigItem& quest : QuestConfigItems()) FindQuestData(quest.QuestIndex).Count = quest.Target;
  ActionUpdateUI();
}

void DailyQuestManager::ActionUpdateUI() {
  OnActionUpdateUI();
  OnActionAfterUpdateUI();
}

}  // namespace qf::daily
