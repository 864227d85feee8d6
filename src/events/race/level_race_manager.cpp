/*
 * Supplies the level race's numbers, tables, rewards and broadcasts to the shared rules in
 * RaceEventManager. Settings come from GameConfig and progress from UserData, while pace and
 * reward tables are read by LoadTable during the base's Awake, before its Start asks FindFault
 * whether they can be used.
 */
#include "events/race/level_race_manager.h"

#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/game_config.h"
#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"
#include "foundation/records/user_data.h"
#include "foundation/scope/container.h"
#include "services/analytics/analytics_manager.h"

namespace qf::events {

QF_COMPONENT(LevelRaceManager);

LevelRaceManager* LevelRaceManager::Instance() { return Find<LevelRaceManager>(); }

RaceData& LevelRaceManager::Data() const { return UserData::Shared().LevelRaceData; }

const LevelRaceConfig& LevelRaceManager::Config() const { return GameConfig::Shared().levelRaceConfig; }

void LevelRaceManager::LoadTable() {
  levelRace_ = ReadFromResources<LevelRace>(TextResourcePath::LEVEL_RACE_TEXT_ASSET_PATH);
}

std::string LevelRaceManager::FindFault() const {
  // The shared check knows nothing of rewards, so a short list has to be caught here.
  if (std::ssize(levelRace_.rankRewards) < kPaidPlaces) return "a place has no reward";
  return FindFaultInField(GetTargetCriterion(), kTotalDummy);
}

std::vector<Item> LevelRaceManager::GetRewards(int rank) const {
  if (rank < 0 || rank >= kPaidPlaces || rank >= std::ssize(levelRace_.rankRewards)) return {};
  return levelRace_.rankRewards[rank].ListItem;
}

std::vector<std::int64_t> LevelRaceManager::GetDummiesFinishTime() const {
  std::vector<std::int64_t> times;
  times.reserve(kTotalDummy);
  // An opponent finishes with its last point: level times 30 and 50 with a target of 3 give 30,
  // 80, 110, so 110. back() needs a target of at least 1, which FindFaultInField demands.
  for (int dummy = 0; dummy < kTotalDummy; ++dummy) times.push_back(ScoringTimes(dummy).back());
  return times;
}

void LevelRaceManager::SetNotification(bool on) { Broadcast<ListenType::LevelRaceNotice>(on); }

void LevelRaceManager::OnWinState() { Broadcast<ListenType::IncrementLevelRaceWin>(); }

void LevelRaceManager::Reward(const std::vector<Item>& items) {
  // Nothing is saved here: CollectWin goes on to ReactWinRace, which saves the payment together
  // with the reset.
  UserDataManager::Instance()->Claim(items, {EventSource::level_race, EventSourceType::reward}, false);
  services::AnalyticsManager::Instance()->VL_Track_Feature_Reward("LevelRaceScreen", services::FeatureName::level_race,
                                                                  items);
}

}  // namespace qf::events
