/*
 * Runs the daily challenge: which day counts as today, which days are won, what the calendar shows
 * and which gift is due. Won days are saved by year and month, and their total, taken modulo the
 * last milestone, is the progress towards the gifts. currentDateTime_ is the day that is played
 * and won, while currentUIDateTime_ only selects the month on display. DueGift tells which gift
 * can be claimed, and RewardItems grants the items and moves on to the next gift.
 */
#include "daily/challenge/daily_challenge_manager.h"

#include "foundation/bus/event_bus.h"
#include "foundation/clock/world_time_api.h"
#include "foundation/collections/lists.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/game_config.h"
#include "foundation/records/game_mode_type.h"
#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"
#include "gameplay/control/game_manager.h"

namespace qf::daily {
namespace {

constexpr int kLastGift = kChallengeGiftCount - 1;

const DailyChallengeConfig& Config() { return GameConfig::Shared().dailyChallengeConfig; }
DailyChallengeData& Data() { return UserDataManager::Instance()->DailyChallengeData(); }

// A date that cannot be read becomes the earliest one, so callers always get a value; FindProblem
// reports the bad text.
DateTime ReleaseDate() { return TryStringToDateTime(Config().ReleaseDate).value_or(DateTime::Min()); }
DateTime StartOfReleaseMonth() { return {ReleaseDate().Year(), ReleaseDate().Month(), 1}; }

// A saved index may be damaged, or belong to a longer table than today's.
int IndexOrFirst(int index, std::ptrdiff_t count) { return index >= 0 && index < count ? index : 0; }
int NextGift() { return IndexOrFirst(Data().NextMilestoneIndex, kChallengeGiftCount); }

// Returns the first problem found, or an empty text when the config and the gifts can be used.
std::string_view FindProblem(const DailyChallengeReward& rewards) {
  if (!TryStringToDateTime(Config().ReleaseDate)) return "its release date is no date";
  const std::vector<int>& targets = Config().MilestoneTargets;
  // The size is tested first, so front() never meets an empty list. The search finds a target that
  // is not below the next one: 5, 5, 10 fails and 5, 10, 20 passes. Rising from at least 1, the
  // last target cannot be zero, which the modulo in GetCurrentCompleteDays relies on.
  if (targets.size() != kChallengeGiftCount || targets.front() < 1 ||
      std::ranges::adjacent_find(targets, std::greater_equal()) != targets.end()) {
    return "it needs three rising milestone targets";
  }
  if (rewards.ProgressGiftBoxes.empty()) return "there are no gifts";
  for (const auto& [gifts] : rewards.ProgressGiftBoxes) {
    if (gifts.size() < kChallengeGiftCount || !std::ranges::all_of(gifts, IsGrantable, &GiftBoxItem::Items)) {
      return "a set lacks three usable gifts";
    }
  }
  return {};
}

// Gives an empty list when the year or the month has no row yet.
std::vector<int> GetCompleted(DateTime date) {
  const auto* year = FindRow(Data().Progress, &AnualProgress::year, date.Year());
  const auto* month = year ? FindRow(year->months, &Month::month, date.Month()) : nullptr;
  return month ? month->completed : std::vector<int>();
}

// Makes the rows for the year and the month on their first win. A day won again is stored once, so
// it counts once towards the gifts.
void AddWonDay(DateTime date) {
  auto* year = FindRow(Data().Progress, &AnualProgress::year, date.Year());
  if (!year) year = &Data().Progress.emplace_back(AnualProgress{date.Year(), {}});
  auto* month = FindRow(year->months, &Month::month, date.Month());
  if (!month) month = &year->months.emplace_back(Month{date.Month(), {}});
  AddIfNotContains(month->completed, date.Day());
}

}  // namespace

QF_COMPONENT(BaseDailyChallengeManager);

void BaseDailyChallengeManager::Awake() {
  SingletonBehaviour::Awake();
  rewards_ = SharedRecord<DailyChallengeReward>(TextResourcePath::DAILY_CHALLENGE_REWARD);
  const DateTime now = WorldTimeAPI::GetCurrentTime();
  // Until the release month begins, the release day stands in for today. With a release on 15
  // March, 20 February becomes 15 March, but 2 March stays as it is.
  currentDateTime_ = now <= StartOfReleaseMonth() ? ReleaseDate() : now;
  UpdateCurrentCalendar();
}

bool BaseDailyChallengeManager::IsActive() const { return check_.Passes(FindProblem(rewards_)); }

bool BaseDailyChallengeManager::IsUnlock() const {
  return IsActive() && UserDataManager::Instance()->CurrentLevel() >= Config().DailyChallengeLevelRequired;
}

bool BaseDailyChallengeManager::CheckNewPlay() const {
  // Compares text with text, so this must use the same conversion as Play does when it saves the
  // date.
  return Data().LastPlayDateTime != DateTimeToSring(currentDateTime_);
}

bool BaseDailyChallengeManager::CheckCompleteDate(DateTime date) const {
  return Contains(GetCompleted(date), date.Day());
}

void BaseDailyChallengeManager::Play(Action callback) {
  // While the challenge is locked nothing is saved and the callback is dropped.
  if (!IsUnlock()) return;
  Data().LastPlayDateTime = DateTimeToSring(currentDateTime_);
  gameplay::GameManager::Instance()->PlayGame(GameModeType::DailyChallenge, std::move(callback));
}

void BaseDailyChallengeManager::OnCompleteDailyChallengeLevel() {
  // The win goes to the day held in currentDateTime_, not to a new reading of the clock.
  AddWonDay(currentDateTime_);
  UpdateCurrentCalendar();
}

void BaseDailyChallengeManager::UpdateCalendar(DateTime date) {
  currentUIDateTime_ = date;
  Broadcast<ListenType::OnUpdateCalendar>(BuildCalendar(date, GetCompleted(date), ReleaseDate(), currentDateTime_));
}

void BaseDailyChallengeManager::SwitchMonth(SwitchDirection direction) {
  UpdateCalendar(currentUIDateTime_.AddMonths(direction == SwitchDirection::Left ? -1 : 1));
}

BaseDailyChallengeManager::Arrows BaseDailyChallengeManager::CanSwitch() const {
  const DateTime start = StartOfReleaseMonth();
  if (currentDateTime_ <= start) return {};
  // With a release on 15 March, today 10 May and 10 April on display, both arrows are on: 10 March
  // is not before 1 March, and 10 May is not after today.
  return {.previous = currentUIDateTime_.AddMonths(-1) >= start,
          .next = currentUIDateTime_.AddMonths(1) <= currentDateTime_};
}

int BaseDailyChallengeManager::GetCurrentCompleteDays() const {
  int total = 0;
  for (const AnualProgress& year : Data().Progress) {
    for (const Month& month : year.months) total += static_cast<int>(month.completed.size());
  }
  // With a last target of 20, 23 wins give 3, and exactly 20 give 0, which DueGift reads as the
  // last gift being reached.
  return total % GetMilestoneTarget(kLastGift);
}

int BaseDailyChallengeManager::GetMilestoneTarget(int index) const { return Config().MilestoneTargets.at(index); }

const GiftBoxItem& BaseDailyChallengeManager::GetGiftBoxItem(int index) const {
  const auto& sets = rewards_.ProgressGiftBoxes;
  // A saved set index out of range falls back to the first set, while a bad gift index makes at()
  // throw.
  return sets.at(IndexOrFirst(Data().CurrentRewardIndex, std::ssize(sets))).GiftBoxItems.at(index);
}

std::optional<int> BaseDailyChallengeManager::DueGift() const {
  // Must come first: it checks the targets and the gift sets that the steps below rely on.
  if (!IsActive()) return std::nullopt;
  const int gift = NextGift();
  const int count = GetCurrentCompleteDays();
  // The last gift is reached as the count starts again.
  const bool isReached = gift == kLastGift ? count == 0 : count >= GetMilestoneTarget(gift);
  return isReached ? std::optional(gift) : std::nullopt;
}

void BaseDailyChallengeManager::RewardItems(const std::vector<Item>& items) {
  DailyChallengeData& data = Data();
  // Must run before NextMilestoneIndex changes, since NextGift reads it. After the last gift the
  // next set begins: with two sets, index 1 becomes 2, which is out of range and so turns into 0.
  // From then on GetGiftBoxItem answers from the new set.
  if (NextGift() == kLastGift) {
    const auto setCount = std::ssize(rewards_.ProgressGiftBoxes);
    data.CurrentRewardIndex = IndexOrFirst(IndexOrFirst(data.CurrentRewardIndex, setCount) + 1, setCount);
  }
  // Wraps round after the last gift: with three gifts, index 2 gives (2 + 1) % 3 = 0.
  data.NextMilestoneIndex = (NextGift() + 1) % kChallengeGiftCount;
  UserDataManager::Instance()->Claim(items, {EventSource::daily_challenge, EventSourceType::reward});
  services::AnalyticsManager::Instance()->VL_Track_Feature_Reward("DailyChallengePopup",
                                                                  services::FeatureName::daily_challenge, items);
}

}  // namespace qf::daily
