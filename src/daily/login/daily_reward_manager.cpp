/*
 * Decides whether today's login reward is due, finds its table row and grants it. Two saved
 * values, the next day to claim and the date of the last claim, give the week, the day in the week
 * and the state of each cell. A claim grants the items, moves the saved day on, counts the login
 * quest and then saves. The settings are tested before any row is looked up, since the look-ups
 * rely on every day being present.
 */
#include "daily/login/daily_reward_manager.h"

#include <algorithm>
#include <limits>

#include "daily/quests/daily_quest_manager.h"
#include "foundation/clock/world_time_api.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/game_config.h"
#include "foundation/records/user_data.h"
#include "services/analytics/analytics_manager.h"

namespace qf::daily {
namespace {

// 1,073,741,823, the most that can be doubled without overflowing an int.
constexpr int kLargestDoubled = std::numeric_limits<int>::max() / 2;
// No player gets this far; it keeps the sums on a damaged day number in range.
constexpr int kLastDay = 1'000'000;

const std::vector<WeekItemRewardConfig>& Weeks() { return GameConfig::Shared().dailyRewardConfig._Items; }
DailyRewardData& Data() { return UserData::Shared().DailyRewardData; }

int NextDay() { return std::clamp(Data().Day, 1, kLastDay); }
// The first table's length counts for all weeks. It is at least 1, so it can be divided by even
// when there are no tables.
int TotalDays() { return Weeks().empty() ? 1 : std::max(static_cast<int>(Weeks().front().Items.size()), 1); }

const DailyRewardItem& FindDay(int week, int day) {
  const auto* table = FindRow(Weeks(), &WeekItemRewardConfig::week, week);
  // A week without a table of its own uses the last one. The row is dereferenced unchecked, so
  // call this only once FindProblem has found nothing.
  return *FindRow((table ? *table : Weeks().back()).Items, &DailyRewardItem::Day, day);
}

std::string_view FindProblem() {
  if (Weeks().empty()) return "there are no week tables";
  if (TotalDays() > kDaysPerWeek) return "a week has more than seven days";
  for (const WeekItemRewardConfig& week : Weeks()) {
    for (int day = 1; day <= TotalDays(); ++day) {
      const auto* entry = FindRow(week.Items, &DailyRewardItem::Day, day);
      if (!entry || !IsGrantable(entry->Rewards)) return "a day has no usable rewards";
    }
  }
  return {};
}

void Track(const std::vector<Item>& items) {
  services::AnalyticsManager::Instance()->VL_Track_Feature_Reward("DailyRewardTab", services::FeatureName::daily_reward,
                                                                  items);
}

}  // namespace

QF_COMPONENT(BaseDailyRewardManager);

bool IsProfileImage(Item item) {
  return item.Type == ItemType::Avatar || item.Type == ItemType::Frame || item.Type == ItemType::Theme;
}

bool BaseDailyRewardManager::IsActive() const { return check_.Passes(FindProblem()); }

bool BaseDailyRewardManager::IsOverOneDay() const {
  // Dates are compared, not hours: after a claim at 23:50 the next reward is due ten minutes
  // later.
  return IsActive() && WorldTimeAPI::GetCurrentTime().Date() > ZKStringToDateTime(Data().DayTimeRef).Date();
}

// With seven days and a saved day of 9, a due reward is day 9: week 1, day 2 in the week. Once it
// is claimed the saved day is 10, and taking one off still gives 9.
int BaseDailyRewardManager::GetUserActualDay() const { return IsOverOneDay() ? NextDay() : std::max(NextDay() - 1, 1); }

int BaseDailyRewardManager::GetCurrentWeek() const { return (GetUserActualDay() - 1) / TotalDays(); }

int BaseDailyRewardManager::GetCurrentDayInWeek() const { return (GetUserActualDay() - 1) % TotalDays() + 1; }

int BaseDailyRewardManager::GetFirstDayOfCurrentWeek() const { return GetCurrentWeek() * TotalDays() + 1; }

const DailyRewardItem& BaseDailyRewardManager::GetToDayReward() const {
  return FindDay(GetCurrentWeek(), GetCurrentDayInWeek());
}

std::vector<DailyRewardViewData> BaseDailyRewardManager::GetCurrentWeekViewData() const {
  using enum DailyRewardViewState;
  if (!IsActive()) return {};
  const int week = GetCurrentWeek();
  const int first = GetFirstDayOfCurrentWeek();
  const int actual = GetUserActualDay();
  const DailyRewardViewState today = IsOverOneDay() ? CanClaim : Claimed;
  std::vector<DailyRewardViewData> cells;
  for (int i = 0; i < TotalDays(); ++i) {
    const int day = first + i;
    cells.push_back({day, FindDay(week, i + 1), day < actual ? Claimed : day == actual ? today : Default});
  }
  return cells;
}

std::vector<Item> BaseDailyRewardManager::Reward() {
  if (!IsOverOneDay()) return {};
  std::vector<Item> items = GetToDayReward().Rewards;
  ClaimDay(items, EventSourceType::reward);
  return items;
}

std::vector<Item> BaseDailyRewardManager::DoubleReward() {
  if (!IsOverOneDay()) return {};
  // A copy, so that doubling leaves the configured amounts alone.
  std::vector<Item> items = GetToDayReward().Rewards;
  for (auto& [type, amount] : items) {
    const bool isCurrency = type == ItemType::Coin || type == ItemType::Gold || type == ItemType::Silver;
    if (isCurrency) amount = std::min(amount, kLargestDoubled) * 2;
  }
  ClaimDay(items, EventSourceType::rewarded_ad);
  return items;
}

std::vector<Item> BaseDailyRewardManager::RepeatReward(std::vector<Item> items) {
  std::erase_if(items, IsProfileImage);
  UserDataManager::Instance()->Claim(items, {EventSource::daily_reward, EventSourceType::reward});
  Track(items);
  return items;
}

void BaseDailyRewardManager::ClaimDay(const std::vector<Item>& items, const char* kind) {
  UserDataManager::Instance()->Claim(items, {EventSource::daily_reward, kind}, false);
  Track(items);
  // NextDay() reads the old record before it is replaced, so a damaged day of -4 counts as 1 and
  // becomes 2.
  Data() = {.Day = NextDay() + 1, .DayTimeRef = ZKDateTimeToString(WorldTimeAPI::GetCurrentTime().Date())};
  // A claim made after midnight in a popup that was already open belongs to the new day's quests.
  DailyQuestManager::Instance()->LoadTodayQuestsAndCheckData();
  // Counted after the quests are loaded, as loading may clear yesterday's counts and would take
  // this one with them.
  DailyQuestManager::Instance()->AddQuestCount(QuestType::LoginToTheGame);
  UserDataManager::Instance()->SaveUserData();
}

}  // namespace qf::daily
