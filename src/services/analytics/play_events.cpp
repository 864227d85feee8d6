// AnalyticsManager's events of level play and of the funnel.
#include <algorithm>

#include "foundation/records/user_data.h"
#include "services/analytics/analytics_config.h"
#include "services/analytics/analytics_manager.h"

namespace qf::services {
namespace {

constexpr char kPlayScreen[] = "IngameScreen";
constexpr int kTutorialLevel = 1;

// Only Default reads CurrentLevel; any other mode is taken to be the daily challenge and reads its
// level.
int LevelOf(GameModeType gameMode) {
  const UserData& user = UserData::Shared();
  return gameMode == GameModeType::Default ? user.CurrentLevel : user.CurrentDailyChallLevel;
}

// Sends the same level as level_number and value, and the same mode as level_mode and play_mode.
void AddModeAndNumber(EventMap& parameters, GameModeType gameMode, int level) {
  const std::string mode = EnumName(gameMode);
  parameters.Add({{"level_mode", mode}, {"level_number", level}, {"value", level}, {"play_mode", mode}});
}

// Returns whether the level was new to the list.
bool Remember(std::vector<int>& levels, int level) {
  if (std::ranges::count(levels, level) > 0) return false;
  levels.push_back(level);
  return true;
}

}  // namespace

void AnalyticsManager::LogLevelStartEvent(GameModeType gameMode) {
  const int level = LevelOf(gameMode);
  EventMap parameters = {{"level_name", level}, {"level", std::to_string(level)}};
  AddModeAndNumber(parameters, gameMode, level);
  LogEvent("level_start", parameters);
  LogLevelUpMilestone(level, gameMode);
}

// Sends a milestone once for each level listed in LevelUp. Remember comes last because it changes
// the list: a level that is no milestone must not be recorded. With 5 in LevelUp, the first start
// of level 5 sends level_up_5 and a replay sends nothing.
void AnalyticsManager::LogLevelUpMilestone(int level, GameModeType gameMode) {
  if (gameMode == GameModeType::DailyChallenge) return;
  if (std::ranges::count(AnalyticsConfig::Shared().LevelUp, level) == 0) return;
  if (Remember(UserData::Shared().AttributionLogLevelUp, level)) LogEvent("level_up_" + std::to_string(level));
}

void AnalyticsManager::LogLevelUpEvent(GameModeType gameMode) {
  // Reports the level being reached, not the stored one: with 7 stored it sends 8. Called after
  // the stored level has moved on, it would send 9.
  const int level = LevelOf(gameMode) + 1;
  EventMap parameters = {{"level", std::to_string(level)}, {"level_name", level}};
  AddModeAndNumber(parameters, gameMode, level);
  LogEvent("level_up", parameters);
}

void AnalyticsManager::LogLevelEndEvent(GameModeType gameMode, bool win, LevelEndReason reason) {
  const int level = LevelOf(gameMode);
  // Success is sent as text, not as a boolean.
  EventMap parameters = {{"level_name", level}, {"level", std::to_string(level)}, {"success", win ? "True" : "False"}};
  AddModeAndNumber(parameters, gameMode, level);
  parameters.Add({{"reason", EnumName(reason)}});
  LogEvent("level_end", parameters);
}

// Adds the player's current items to the event, so it shows the stock at the moment of the call.
void AnalyticsManager::VL_Track_Play(LevelStatus levelStatus, int stage, int progression) {
  EventMap parameters = {{"screen_name", kPlayScreen},
                         {"level", CurrentLevel()},
                         {"level_status", EnumName(levelStatus)},
                         {"stage", stage},
                         {"progression", progression}};
  AddItemContentToParam(parameters, UserData::Shared().Items);
  LogEvent("track_play", parameters);
}

void AnalyticsManager::VL_Track_Use_Item(ToolName toolName) {
  LogEvent("track_use_item",
           {{"screen_name", kPlayScreen}, {"level", CurrentLevel()}, {"tool_name", EnumName(toolName)}});
}

void AnalyticsManager::LogFunnelLoadingStart() {
  // Once LevelPlayed() has an entry, neither loading step is sent any more.
  if (LevelPlayed().empty()) LogEvent("fn_loading_start");
}

void AnalyticsManager::LogFunnelLoadingEnd() {
  if (LevelPlayed().empty()) LogEvent("fn_loading_end");
}

void AnalyticsManager::LogFunnelTutStart() {
  // The level is tested first, so Remember records level 1 only when the player is on it. A second
  // call finds it in the list and sends nothing.
  if (CurrentLevel() != kTutorialLevel || !Remember(UserData::Shared().LevelPlayed, kTutorialLevel)) return;
  LogEvent("fn_tut_start");
  // Saved at once, so that a restart does not send the tutorial start again. Without a manager the
  // entry stays in memory only.
  if (UserDataManager* user = UserDataManager::Instance()) user->SaveUserData();
}

void AnalyticsManager::LogFunnelTutEnd() {
  // Nothing is remembered here, so each call made on level 1 sends the event.
  if (CurrentLevel() == kTutorialLevel) LogEvent("fn_tut_end");
}

void AnalyticsManager::LogFunnelLevel() {
  const int level = CurrentLevel();
  // Level 1 is left to LogFunnelTutStart, which shares this list; recording it here would keep
  // fn_tut_start from being sent. The first visit to level 5 sends fn_level_5.
  if (level != kTutorialLevel && Remember(UserData::Shared().LevelPlayed, level)) {
    LogEvent("fn_level_" + std::to_string(level));
  }
}

}  // namespace qf::services
