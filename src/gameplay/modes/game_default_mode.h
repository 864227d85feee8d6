#pragma once

#include "gameplay/modes/game_mode.h"

namespace qf::gameplay {

// The level ladder: one level after the other, and the last one again and again.
class GameDefaultMode : public GameMode {
 public:
  GameModeType Mode() const override { return GameModeType::Default; }
  std::string DisplayLevelName() const override;
  Task<> EndFinalStep(std::string playTime) override;

 protected:
  void Awake() override;
  int& SavedLevel() const override;
  std::string_view LevelOrderPath() const override;
  void ChooseLevel() override;
  bool OffersWinStreak() const override;
  void OpenHardStep() override;
};

}  // namespace qf::gameplay
