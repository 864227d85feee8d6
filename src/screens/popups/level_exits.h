#pragma once

#include "engine/core/signal.h"

// The ways out of a level that the player has not lost, with their analytics and their adverts.
namespace qf::screens {

enum class LoseStreakWarningActionType { None, Retry, Home };

struct LoseStreakWarningPopupData {
  int CurrentStreak = 0;
  LoseStreakWarningActionType ActionType = LoseStreakWarningActionType::None;
  Action OnAction;
};

struct AddOneLightingPopupData {
  Action OnTapToCloseAction;
};

// `behindFade` runs once the board has gone.
void QuitToHome(Action behindFade = {});
void QuitToRetry();
// Asks first, because the win streak would be lost.
void WarnBefore(LoseStreakWarningActionType action);

}  // namespace qf::screens
