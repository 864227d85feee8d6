/*
 * Plays the level that belongs to a calendar day, taking its own level order and its own saved
 * index. ChooseLevel derives the index from the date, and EndFinalStep moves it on, informs the
 * calendar and asks for a save. The calendar is optional: without it the current world time
 * decides the day.
 */
#include "gameplay/modes/game_daily_challenge_mode.h"

#include "engine/core/log.h"
#include "foundation/bus/event_bus.h"
#include "foundation/clock/world_time_api.h"
#include "foundation/records/data_type.h"
#include "foundation/records/game_config.h"
#include "foundation/records/resource_paths.h"
#include "foundation/records/user_data.h"
#include "foundation/scope/container.h"
#include "gameplay/control/feature_links.h"
#include "gameplay/control/level_pages.h"

namespace qf::gameplay {

QF_COMPONENT(GameDailyChallengeMode);

void GameDailyChallengeMode::Awake() {
  GameMode::Awake();
  Listen<ListenType::RemoteConfigLevelDailyChallengeOrderComplete>(this, &GameDailyChallengeMode::ReplaceLevelOrder);
}

// Returns a reference into the user data, so writing through it changes the saved record.
int& GameDailyChallengeMode::SavedLevel() const { return UserData::Shared().CurrentDailyChallLevel; }

std::string_view GameDailyChallengeMode::LevelOrderPath() const {
  return TextResourcePath::LEVEL_ORDER_DAILY_CHALLENGE;
}

void GameDailyChallengeMode::ChooseLevel() {
  const auto* calendar = Find<ChallengeCalendar>();
  const DateTime day = calendar ? calendar->CurrentDateTime() : WorldTimeAPI::GetCurrentTime();
  const std::string& releaseText = GameConfig::Shared().dailyChallengeConfig.ReleaseDate;
  const auto release = TryStringToDateTime(releaseText);
  if (!release) log::Error("The daily challenge's release date \"{}\" is not a date", releaseText);
  // Ten days after release with 7 levels gives 10 % 7 = 3. A day before the release counts as 0,
  // and an unreadable date counts from the earliest date, which still gives an index in range.
  SetLevelIdx(std::max((day - release.value_or(DateTime::Min())).Days(), 0) % GetTotalLevel());
}

void GameDailyChallengeMode::OpenHardStep() {
  Broadcast<ListenType::StartGame>();
  Broadcast<ListenType::CountTime>();
}

Task<> GameDailyChallengeMode::EndFinalStep(std::string) {
  Broadcast<ListenType::WinDailyChallengetMode>();
  SetLevelIdx(LevelIdx() + 1);
  if (auto* calendar = Find<ChallengeCalendar>()) calendar->OnCompleteDailyChallengeLevel();
  // The save is requested before the pause, where the sequence can be cancelled, so leaving then
  // does not skip it.
  Broadcast<ListenType::SaveData>(DataType::UserData);

  co_await Delay(kEndOfLevelPause);
  ShowProgress();
  ForgetLevel();
}

void GameDailyChallengeMode::ExitGame() {
  GameMode::ExitGame();
  pages::ShowDailyChallenge();
}

}  // namespace qf::gameplay
