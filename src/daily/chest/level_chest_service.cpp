/*
 * Works out from the number of won levels how far the next chest is and which levels carry one.
 * The constructor lays the chest levels out from the configuration at hand, and a task repeats
 * this once the remote values are final. The layout and the progress shown both rest on
 * `ProgressionAfter`, so they follow one rule.
 */
#include "daily/chest/level_chest_service.h"

#include "daily/config_check.h"
#include "engine/core/log.h"
#include "foundation/bus/event_bus.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/data_type.h"
#include "foundation/records/user_data.h"
#include "gameplay/control/game_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote/remote_config.h"

namespace qf::daily {
namespace {

int CurrentLevel() { return UserDataManager::Instance()->CurrentLevel(); }
// The current level is not won yet: at level 6, five are won. A level below 1 counts as no wins.
int WonLevels() { return std::max(CurrentLevel(), 1) - 1; }

}  // namespace

LevelChestService::LevelChestService() : levels_(GetLevelsChest()) { Run(OnInit()); }

Task<> LevelChestService::OnInit() {
  co_await services::ZKRemoteConfig::WhenFinal();
  // Only logged: the layout then comes out empty, and the event is still sent.
  if (!IsConfigComplete()) log::Error("Level chests are off: they need milestones and a list of rewards");
  levels_ = GetLevelsChest();
  // Set before the event, so that its listeners already find the final levels and a true
  // `InitSuccess`.
  initSuccess_ = true;
  OnInitEvent();
}

bool LevelChestService::IsConfigComplete() const {
  return !config_.milestones.empty() && config_.milestones.front() > 0 && IsGrantable(config_.levelChestRewards);
}

std::set<int> LevelChestService::GetLevelsChest() const {
  std::set<int> levels;
  if (!IsConfigComplete()) return levels;
  for (int level = 1; level <= kLastLevel; ++level) {
    if (const auto [done, required] = ProgressionAfter(level); done == required) levels.insert(level);
  }
  return levels;
}

std::pair<int, int> LevelChestService::ProgressionAfter(int wonLevels) const {
  if (config_.milestones.empty()) return {wonLevels, 0};
  for (const int gap : config_.milestones) {
    // With milestones 3 and 5, three wins give 3/3, four give 1/5 and eight give 5/5. A milestone
    // of 0 or less stops the count here, and no later level gets a chest.
    if (gap <= 0 || wonLevels <= gap) return {wonLevels, gap};
    wonLevels -= gap;
  }
  // At least one win is left here and the last gap is positive. Taking 1 off before the remainder
  // and adding it after keeps a full chest full: in the same example nine wins give 1/5, and
  // thirteen give 5/5, not 0/5.
  const int lastGap = config_.milestones.back();
  return {(wonLevels - 1) % lastGap + 1, lastGap};
}

std::pair<int, int> LevelChestService::GetProgression() const { return ProgressionAfter(WonLevels()); }

bool LevelChestService::IsUnlocked() const { return IsConfigComplete() && CurrentLevel() >= config_.levelsToUnlock; }

bool LevelChestService::IsShowUI() const {
  return IsUnlocked() && CurrentLevel() > config_.levelsToUnlock && GetProgression().second > 0;
}

bool LevelChestService::CanClaim() const {
  // A challenge or a replay leaves the won levels as they were, so the chest of the last ladder
  // win would match again.
  const bool isChallenge = gameplay::GameManager::Instance()->CurrentGameModeType() == GameModeType::DailyChallenge;
  const bool isReplay = UserData::Shared().IsLastLevel;
  return !isChallenge && !isReplay && IsLevelChest(WonLevels());
}

void LevelChestService::ClaimReward() {
  UserDataManager::Instance()->Claim(GetRewards(), {EventSource::level_chest, EventSourceType::reward});
  services::AnalyticsManager::Instance()->VL_Track_Feature_Reward("WinPopup", services::FeatureName::level_chest,
                                                                  GetRewards());
}

void LevelChestService::SaveData() { Broadcast<ListenType::SaveData>(DataType::UserProgressionChestData); }

}  // namespace qf::daily
