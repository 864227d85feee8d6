#pragma once

#include "gameplay/modes/game_mode.h"

namespace qf::gameplay {

// The daily challenge: the level that belongs to the day selected in the calendar.
class GameDailyChallengeMode : public GameMode {
 public:
  GameModeType Mode() const override { return GameModeType::DailyChallenge; }
  std::string DisplayLevelName() const override { return "Daily Level"; }
  Task<> EndFinalStep(std::string playTime) override;
  void ExitGame() override;

 protected:
  void Awake() override;
  int& SavedLevel() const override;
  std::string_view LevelOrderPath() const override;
  void ChooseLevel() override;
  bool OffersWinStreak() const override { return false; }
  void OpenHardStep() override;
};

}  // namespace qf::gameplay
