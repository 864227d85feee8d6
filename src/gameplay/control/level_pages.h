#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/task/task.h"
#include "foundation/records/booster_records.h"
#include "gameplay/control/popup_data.h"

namespace qf::gameplay {

// Every page that level play opens or closes. In a scene without a UI manager they do nothing.
namespace pages {

// Ends with the screen covered.
Task<> Fade();
void ShowToast(std::string text);

// Whether a popup or the like lies over the board; `onChange` runs when that may have changed, for as long as `owner`
// lives.
bool IsBoardCovered();
void FollowCover(const Object& owner, Action onChange);

void HideLoadingScreen();
void HideMenuPages();
void ShowHome();
void ShowDailyChallenge();

void ShowResetConfirmation(const BoosterPrice& row);
void ShowUnlockAHole(const UnLockAHolePopupData& data);
void ShowLose();
void ShowCongrats(const CongratsScreenData& data);
void ShowProgressions();

}  // namespace pages

}  // namespace qf::gameplay
