#pragma once

#include <vector>

#include "gameplay/modes/game_mode.h"

namespace qf::gameplay {

// Holds the game modes, which are its children, and knows which one is in play.
class GameModeCtrl : public TarnwickAbstract {
 public:
  // The first mode stands in for a type that none has.
  GameMode& GetGameMode(GameModeType type) const;
  GameMode& CurrentGameMode() const { return GetGameMode(curModeType_); }
  GameModeType CurrentGameModeType() const { return curModeType_; }
  void SetGameMode(GameModeType type) { curModeType_ = type; }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  std::vector<Handle<GameMode>> gameModes_;
  GameModeType curModeType_ = GameModeType::None;
};

}  // namespace qf::gameplay
