/*
 * Keeps the ladder's place in the player record's current level. Each launch first passes through
 * the choice of level, which brings a place outside the order list back into it. Winning the final
 * step moves the record on, saves it and, after a pause, opens the congratulations page, whose
 * callback leads on to the progress page and the rating request.
 */
#include "gameplay/modes/game_default_mode.h"

#include <fmt/core.h>

#include "foundation/bus/event_bus.h"
#include "foundation/collections/lists.h"
#include "foundation/records/data_type.h"
#include "foundation/records/game_config.h"
#include "foundation/records/resource_paths.h"
#include "foundation/records/user_data.h"
#include "gameplay/control/game_manager.h"
#include "gameplay/control/level_pages.h"
#include "gameplay/win_streak/win_streak_ctrl.h"

namespace qf::gameplay {

QF_COMPONENT(GameDefaultMode);

void GameDefaultMode::Awake() {
  GameMode::Awake();
  Listen<ListenType::RemoteConfigLevelDefaultOrderComplete>(this, &GameDefaultMode::ReplaceLevelOrder);
}

std::string GameDefaultMode::DisplayLevelName() const { return fmt::format("Level {}", CurrentLevelIdx() + 1); }

int& GameDefaultMode::SavedLevel() const { return UserData::Shared().CurrentLevel; }

std::string_view GameDefaultMode::LevelOrderPath() const { return TextResourcePath::LEVEL_ORDER_DEFAULT; }

// With 50 entries, winning the last one leaves the index at 50, and the next launch puts it back
// to 49. The flag lets the broadcast out once, until a launch below the last entry clears it.
void GameDefaultMode::ChooseLevel() {
  bool& isLastLevel = UserData::Shared().IsLastLevel;
  const int last = GetTotalLevel() - 1;
  if (LevelIdx() > last && !std::exchange(isLastLevel, true)) Broadcast<ListenType::OnReachFinalTarnwickLevel>();
  // SetLevelIndex also leaves the level, so a replay of the last one starts at its normal step
  // instead of counting on from the hard one.
  if (LevelIdx() > last || LevelIdx() < 0) SetLevelIndex(std::clamp(LevelIdx(), 0, last));
  if (LevelIdx() < last) isLastLevel = false;
}

bool GameDefaultMode::OffersWinStreak() const {
  return !Contains(GameConfig::Shared().LevelsNotShowWinStreakInHardLevelWarningPopup, SavedLevel());
}

void GameDefaultMode::OpenHardStep() { Manager().WinStreakCtrl().CheckWinStreakSkill(); }

Task<> GameDefaultMode::EndFinalStep(std::string playTime) {
  // Listeners read the won level from the player record, so it advances only afterwards.
  Broadcast<ListenType::WinDefaultMode>();
  SetLevelIdx(LevelIdx() + 1);
  if (Manager().LoseGameCount() == 0) Broadcast<ListenType::IncrementFirstTryWin>();
  Broadcast<ListenType::SaveData>(DataType::UserData);

  co_await Delay(kEndOfLevelPause);
  pages::ShowCongrats({std::move(playTime), [manager = Handle(Manager())] {
                         if (!manager) return;
                         ShowProgress();
                         manager->AskForRating();
                       }});
}

}  // namespace qf::gameplay
