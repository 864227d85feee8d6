/*
 * Turns the requests of level play into calls on the UI manager, so that gameplay code need not
 * know the page classes. Each function looks the manager up anew through Ui and skips its work
 * when there is none. Popups share one template, while full screens and scroll screens have their
 * own calls.
 */
#include "gameplay/control/level_pages.h"

#include "ui/loading_screen.h"
#include "ui/ui_manager.h"

namespace qf::daily {
// Declarations are enough, as the pages serve here only as template arguments.
class DailyChallengePopup;
}

namespace qf::screens {
class CongratsScreen;
class HomeScrollScreen;
class LosePopup;
class ProgressionsPopup;
class UnlockAHolePopup;
class UseBoosterPopup;
}  // namespace qf::screens

namespace qf::gameplay::pages {
namespace {

// HasInstance is asked first, so Instance is not called in a scene without a manager.
ui::BaseUIManager* Ui() { return ui::BaseUIManager::HasInstance() ? ui::BaseUIManager::Instance() : nullptr; }

template <class Popup>
void ShowPopup(const std::any& data = {}) {
  if (auto* manager = Ui()) manager->ShowPopup<Popup>(data);
}

}  // namespace

// Without a manager this finishes at once, so an awaiting caller carries on instead of hanging.
Task<> Fade() {
  if (auto* manager = Ui()) co_await manager->ActionFade();
}

void ShowToast(std::string text) {
  if (Ui()) ui::ShowToast(std::move(text));
}

bool IsBoardCovered() { return Ui() && Ui()->IsCovered(); }

// Without a manager `onChange` is dropped, which agrees with IsBoardCovered giving false there.
void FollowCover(const Object& owner, Action onChange) {
  if (auto* manager = Ui()) manager->CoverChanged.Connect(&owner, std::move(onChange));
}

void HideLoadingScreen() {
  auto* loading = Ui() ? Ui()->GetExistScreen<ui::LoadingScreen>() : nullptr;
  // The screen may not exist or may be hidden already, and neither case calls Hide.
  if (loading && !loading->IsHide()) loading->Hide();
}

void HideMenuPages() {
  if (auto* manager = Ui()) manager->HideAllScrollScreens();
}

void ShowHome() {
  if (auto* manager = Ui()) manager->ShowScrollScreen<screens::HomeScrollScreen>({}, /*highlightTab=*/true);
}

void ShowDailyChallenge() { ShowPopup<daily::DailyChallengePopup>(); }

void ShowResetConfirmation(const BoosterPrice& row) { ShowPopup<screens::UseBoosterPopup>(row); }

void ShowUnlockAHole(const UnLockAHolePopupData& data) { ShowPopup<screens::UnlockAHolePopup>(data); }

void ShowLose() { ShowPopup<screens::LosePopup>(); }

void ShowCongrats(const CongratsScreenData& data) {
  if (auto* manager = Ui()) manager->ShowScreen<screens::CongratsScreen>(data);
}

void ShowProgressions() { ShowPopup<screens::ProgressionsPopup>(); }

}  // namespace qf::gameplay::pages
