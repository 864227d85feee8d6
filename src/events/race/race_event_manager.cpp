/*
 * Runs a race from joining to payout. Awake loads names and tables and repairs the saved record;
 * Start decides whether the event is active, builds the opponents' schedule and listens for won
 * levels. The state goes from ReadyToJoin through FindingRacer and Racing to Win or Lose, and back
 * once a win is collected; CheckFinishRace makes the step out of Racing, after a won level or
 * whenever State is read. Opponents' points are computed from the start time and a pace table, so
 * a restart rebuilds the same schedule.
 */
#include "events/race/race_event_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "events/race/racer_so.h"
#include "foundation/bus/event_bus.h"
#include "foundation/clock/world_time_api.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/record_json.h"
#include "foundation/records/resource_paths.h"
#include "foundation/scope/container.h"
#include "foundation/time/time_text.h"
#include "gameplay/control/feature_links.h"
#include "services/remote/remote_config.h"
#include "ui/ui_manager.h"

namespace qf::events {
namespace {

// The slowest opponent stops at this share of the target.
constexpr float kGiveUpShare = 0.75f;
// Far more than anyone wins in one race; it bounds the schedule that a bad setting could ask for.
constexpr int kMaxTarget = 1000;

std::int64_t WholeSeconds(TimeSpan span) { return span.Ticks() / TimeSpan::kTicksPerSecond; }

void SaveUserData() { UserDataManager::Instance()->SaveUserData(); }

}  // namespace

// Starting

void RaceEventManager::Awake() {
  OruBehaviour::Awake();
  LoadDummyNames();
  // A broken table is logged rather than passed on, so it can close this race without stopping the
  // startup; FindFaultInField counts missing tables as a fault.
  try {
    LoadTable();
  } catch (const JsonError& error) {
    log::Error("{}", error.what());
  }
  if (RepairData()) log::Error("The saved {} held values out of range", EventName());
}

void RaceEventManager::Start() {
  isActiveEvent_ = IsEventInSchedule();
  // Outside the window the old race is wiped, so that the next window starts afresh. This comes
  // before DeactivateIfFaulty, so a race closed only by bad tables or settings keeps its progress.
  if (!isActiveEvent_ && IsUnlockFeature()) Data().ResetValue();
  DeactivateIfFaulty();
  if (!isActiveEvent_) return;

  // The schedule must exist before the finish check, which counts the opponents' points. A race
  // that ended while the game was closed is settled here.
  SetupScoreKeeper();
  CheckFinishRace();
  Listen<ListenType::WinDefaultMode>(this, &RaceEventManager::OnPlayerScoreCriterion);
  // Fresh remote values may replace the settings.
  services::ZKRemoteConfig::Instance()->OnInitSuccess.Connect(this, &RaceEventManager::DeactivateIfFaulty);
}

void RaceEventManager::LoadDummyNames() {
  std::istringstream text(
      Assets::Get().Read(std::string(TextResourcePath::DUMMY_NAMES_TEXT_ASSET_PATH) + ".txt").value_or(""));
  // std::ws skips blank lines and leading spaces, and the substr cuts trailing ones along with the
  // carriage return of Windows line ends: "ab \r" becomes "ab". Blank space at the end of the text
  // ends the loop without adding an empty name.
  for (std::string name; std::getline(text >> std::ws, name);) {
    listDummyName_.push_back(name.substr(0, name.find_last_not_of(" \t\r") + 1));
  }
}

bool RaceEventManager::RepairData() {
  RaceData& data = Data();
  bool damaged = false;
  const auto replace = [&damaged](bool isBad, auto& field, auto value) {
    if (isBad) field = value;
    damaged |= isBad;
  };
  // Race picks the pace table, so it must stay between 0 and 2.
  replace(data.Race < 0 || data.Race >= kPaceTableCount, data.Race, 0);
  replace(data.ElapsedCriterions < 0, data.ElapsedCriterions, 0);
  replace(data.State < RaceState::ReadyToJoin || data.State > RaceState::Lose, data.State, RaceState::ReadyToJoin);
  // A frozen place needs a started race and a value from 0 to the number of opponents: 0 to 4
  // against four. Without the flag, GetCurrentRanks ranks afresh. HasStarted reads the state, so
  // this follows the state's repair.
  replace(data.IsSaveWinRank && (!HasStarted() || data.WinRank < 0 || data.WinRank > std::ssize(data.DummiesInfo)),
          data.IsSaveWinRank, false);
  return damaged;
}

// Can only close a race, never reopen one, so it may run again whenever settings change.
void RaceEventManager::DeactivateIfFaulty() {
  const std::string fault = isActiveEvent_ ? FindFault() : "";
  if (fault.empty()) return;
  log::Error("{} stays closed: {}", EventName(), fault);
  isActiveEvent_ = false;
}

std::string RaceEventManager::FindFaultInField(int target, int totalDummy) const {
  if (Config().RaceTimeMinutes < 1) return fmt::format("it lasts {} minutes", Config().RaceTimeMinutes);
  if (target < 1 || target > kMaxTarget) return fmt::format("its target is {}", target);
  if (totalDummy < 1) return "it has no opponents";
  if (std::ssize(listDummyName_) < totalDummy) return fmt::format("too few names for {} opponents", totalDummy);
  if (std::ssize(PaceTables()) < kPaceTableCount) return "a pace table is missing";
  for (int race = 0; race < kPaceTableCount; ++race) {
    const std::vector<Segment>& paces = PaceTables()[race].segments;
    // ScoringTimes takes a remainder by the list's length, so an empty list would divide by zero.
    // Times above zero keep an opponent's points in separate seconds.
    const auto isSound = [](const Segment& pace) {
      return !pace.segmentLevelTimes.empty() && std::ranges::min(pace.segmentLevelTimes) > 0;
    };
    // The size is tested first, because begin() + totalDummy would otherwise run past the end. All
    // the tables are checked, not just the current one, since later races move on to the others.
    if (std::ssize(paces) < totalDummy || !std::all_of(paces.begin(), paces.begin() + totalDummy, isSound)) {
      return fmt::format("pace table {} lacks level times for {} opponents", race, totalDummy);
    }
  }
  return {};
}

bool RaceEventManager::IsEventInSchedule() const {
  // Counts days forward from StartDay, so a window may run across the end of the week, and both
  // end days belong to it. From day 5 to day 1 the end lies 3 days on: day 0 gives 2 and is
  // inside, day 3 gives 5 and is outside.
  const auto daysAfterStart = [this](DayOfWeek day) {
    const std::int64_t days = static_cast<std::int64_t>(day) - static_cast<std::int64_t>(Config().StartDay);
    return days < 0 ? days + kDaysPerWeek : days;
  };
  return daysAfterStart(WorldTimeAPI::GetCurrentTime().DayOfWeek()) <= daysAfterStart(Config().EndDay);
}

bool RaceEventManager::IsUnlockFeature() const {
  return UserDataManager::Instance()->CurrentLevel() >= LevelToUnlock();
}

// Pages

void RaceEventManager::ShowRaceScreen(UIRaceSourceType source) const {
  ui::BaseUIManager::Instance()->Show(ui::UIType::Screen, GetPages().screen, source, false);
}

void RaceEventManager::ShowJoinPopup() const {
  ui::BaseUIManager::Instance()->Show(ui::UIType::Popup, GetPages().joinPopup, {}, false);
}

void RaceEventManager::Open() {
  if (!isActiveEvent_) return;
  // Calling State settles a race that ended in the meantime, so the screen then opens on its
  // result.
  if (State() == RaceState::ReadyToJoin) {
    ShowJoinPopup();
  } else {
    ShowRaceScreen(UIRaceSourceType::HomeScreen);
  }
}

bool RaceEventManager::IsRaceScreenHidden() const {
  const ui::BaseUIElement* screen = ui::BaseUIManager::Instance()->GetExist(ui::UIType::Screen, GetPages().screen);
  return !screen || screen->IsHide();
}

// The state

RaceState RaceEventManager::State() {
  CheckFinishRace();
  return Data().State;
}

bool RaceEventManager::IsEndState() {
  const RaceState state = State();
  return state == RaceState::Win || state == RaceState::Lose;
}

bool RaceEventManager::IsNotice() { return IsAvailable() && (!HasStarted() || IsFinishRace()); }

bool RaceEventManager::HasStarted() const {
  return Data().State != RaceState::ReadyToJoin && Data().State != RaceState::FindingRacer;
}

bool RaceEventManager::IsFinishRace() { return IsPlayerFinish() || IsDummiesFinish() || IsExpriredTime(); }

bool RaceEventManager::IsDummiesFinish() {
  // The slowest opponent is capped below the target by GetAllPoint, so it is never counted here.
  const auto hasFinished = [this](int points) { return points >= GetTargetCriterion(); };
  return std::ranges::count_if(GetAllPoint(WorldTimeAPI::GetCurrentTime()), hasFinished) >= GetLoseIndex();
}

DateTime RaceEventManager::StartTimeOr(DateTime fallback) const {
  const DateTime start = ZKStringToDateTime(Data().StartTime);
  // DateTime::Min stands for no start time. With the present as fallback, RemainTime then shows
  // the full duration.
  return start == DateTime::Min() ? fallback : start;
}

TimeSpan RaceEventManager::RemainTime() const {
  if (!HasStarted()) return {};
  const DateTime now = WorldTimeAPI::GetCurrentTime();
  // Only whole elapsed seconds are taken off: 90.7 seconds into a 60-minute race, 58:30 is left.
  return TimeSpan::FromMinutes(Config().RaceTimeMinutes) - TimeSpan::FromSeconds(WholeSeconds(now - StartTimeOr(now)));
}

DateTime RaceEventManager::RankingTime() const {
  const DateTime now = WorldTimeAPI::GetCurrentTime();
  // Stopping at the deadline keeps opponents from scoring after it, however late the game is
  // opened.
  return std::min(now, StartTimeOr(now).AddMinutes(Config().RaceTimeMinutes));
}

void RaceEventManager::OnPlayerScoreCriterion() {
  // State may itself end the race, so a level won after the time ran out adds no point.
  if (!IsAvailable() || IsPlayerFinish() || State() != RaceState::Racing) return;
  ++Data().ElapsedCriterions;
  CheckFinishRace();
}

void RaceEventManager::CheckFinishRace() {
  // Reads the stored state directly, because State calls this method and would recurse without
  // end.
  if (!isActiveEvent_ || Data().State != RaceState::Racing || !IsFinishRace()) return;
  // IsPlayerOnTop also freezes the player's place in the record, so the save below holds the
  // result and the place together.
  Data().State = IsPlayerOnTop() ? RaceState::Win : RaceState::Lose;
  if (Data().State == RaceState::Win) OnWinState();
  SaveUserData();
}

void RaceEventManager::SetupState_FindingRacer() {
  Data().State = RaceState::FindingRacer;
  // Not saved here; SetupState_Racing saves the opponents along with the start time.
  CreateDummiesInfo();
  SetNotification(false);
}

void RaceEventManager::SetupState_Racing() {
  Data().State = RaceState::Racing;
  // Must be set before SetupScoreKeeper, which dates every opponent's point from it.
  Data().StartTime = ZKDateTimeToString(WorldTimeAPI::GetCurrentTime());
  SetupScoreKeeper();
  notifyCtrl_.SetCountingTime(true);
  SaveUserData();
}

void RaceEventManager::SetupState_ReadyToJoin() {
  // Worked out before the reset, then put back after it. The tables go round as 0, 1, 2, 0.
  const int nextRace = (Data().Race + 1) % kPaceTableCount;
  Data().RaceData::ResetValue();  // not the override, which would forget the round too
  Data().Race = nextRace;
  notifyCtrl_.SetCountingTime(false);
  Broadcast<ListenType::RaceRestarted>(GetRaceEventType());
  SaveUserData();
}

void RaceEventManager::CollectWin() {
  if (State() != RaceState::Win) return;
  // Must come before ReactWinRace, which resets the race whose final place selects the reward.
  Reward(GetPlayerReward());
  ReactWinRace();
}

void RaceEventManager::ReactWinRace() {
  SetupState_ReadyToJoin();
  SetNotification(true);
  // Runs after the save in SetupState_ReadyToJoin, so the payout does not depend on the quest
  // count.
  log::Guarded("SetCompleteQuest_WinRace", [] {
    if (auto* quests = Find<gameplay::QuestCounter>()) quests->AddQuestCount(QuestType::WinRace);
  });
}

// The opponents

void RaceEventManager::CreateDummiesInfo() {
  // Shuffling a copy and taking its front draws no list entry twice and leaves the loaded list in
  // order.
  std::vector<std::string> names = listDummyName_;
  Random::Game().Shuffle(names);
  names.resize(std::min<std::size_t>(names.size(), GetTotalDummy()));

  const int iconCount = static_cast<int>(RacerSO::Shared().dummyIcons.size());
  Data().DummiesInfo.clear();
  for (const std::string& name : names) Data().DummiesInfo.push_back({name, Random::Game().Range(0, iconCount)});
}

std::vector<std::int64_t> RaceEventManager::ScoringTimes(int dummy) const {
  const std::vector<int>& levelTimes = PaceTables().at(Data().Race).segments.at(dummy).segmentLevelTimes;
  std::vector<std::int64_t> times;
  // A negative target would turn into a huge unsigned size, hence the lower bound.
  times.reserve(std::max(GetTargetCriterion(), 0));
  std::int64_t sum = 0;
  // Running sum over a repeating list: level times 40 and 60 with a target of 3 give 40, 100, 140.
  for (int i = 0; i < GetTargetCriterion(); ++i) times.push_back(sum += levelTimes[i % levelTimes.size()]);
  return times;
}

void RaceEventManager::SetupScoreKeeper() {
  scoreKeeper_ = {};
  // The cached points belong to the old schedule, so the next GetAllPoint must count again.
  lastElapsedSeconds_.reset();
  const DateTime start = StartTimeOr(WorldTimeAPI::GetCurrentTimeRounded());
  for (int dummy = 0; dummy < GetTotalDummy(); ++dummy) {
    for (const std::int64_t time : ScoringTimes(dummy))
      scoreKeeper_.AddRacerScoreMoment({start.AddSeconds(time), dummy});
  }
}

// Rounds down, so a target of 10 gives 7 and a target of 1 gives 0; for a valid target this is
// always short of it.
int RaceEventManager::GetGiveUpPoint() const { return static_cast<int>(GetTargetCriterion() * kGiveUpShare); }

// The result refers to the cache, which a later call may overwrite; copy it to keep it.
const std::vector<int>& RaceEventManager::GetAllPoint(DateTime time) {
  if (!isActiveEvent_ || !HasStarted()) {
    lastElapsedSeconds_.reset();
    lastPoints_.assign(isActiveEvent_ ? GetTotalDummy() : 0, 0);
    return lastPoints_;
  }

  const std::int64_t elapsed = WholeSeconds(time - StartTimeOr(DateTime::Min()));
  // Stores the new second and compares the old one. Points fall whole seconds after the start, so
  // within one second the cached list still holds. An earlier time also forces a new count.
  if (std::exchange(lastElapsedSeconds_, elapsed) != elapsed) {
    lastPoints_ = scoreKeeper_.GetPointsAtMoment(GetTotalDummy(), time);
    int& slowest = lastPoints_.at(rankCtrl_.GetGiveUpDummyIndex());
    // With a target of 10, the slowest opponent stays at 7 even where its schedule has reached 10.
    slowest = std::min(slowest, GetGiveUpPoint());
  }
  return lastPoints_;
}

int RaceEventManager::GetDummyPoint(int index, DateTime time) {
  const std::vector<int>& points = GetAllPoint(time);
  return index >= 0 && index < std::ssize(points) ? points[index] : 0;
}

}  // namespace qf::events
