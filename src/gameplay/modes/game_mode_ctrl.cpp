/*
 * Collects the modes below its own node at configuration, and looks them up by type.
 */
#include "gameplay/modes/game_mode_ctrl.h"

namespace qf::gameplay {

QF_COMPONENT(GameModeCtrl);

void GameModeCtrl::Configure(const Attributes&) { gameModes_ = GetNode().GetAllInChildren<GameMode>(); }

GameMode& GameModeCtrl::GetGameMode(GameModeType type) const {
  for (const auto& mode : gameModes_) {
    if (mode->Mode() == type) return *mode;
  }
  // `at` throws when there is no mode at all.
  return *gameModes_.at(0);
}

}  // namespace qf::gameplay
