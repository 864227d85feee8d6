/*
 * Redraws one race's panel from its manager whenever OnShow runs, which also happens when that
 * race restarts. Joining puts the manager into the search for opponents and opens the race screen
 * over the panel.
 */
#include "events/race/views/ui_handle_race_panel.h"

#include "events/race/races.h"
#include "foundation/bus/event_bus.h"
#include "ui/buttons/bind_button.h"

namespace qf::events {

QF_COMPONENT(UIHandleRacePanel);

void UIHandleRacePanel::Configure(const Attributes& attributes) {
  race_ = Races::ReadType(attributes);
  racerCtrl_ = Child<UIRacersController>("Racers");
  finishMark_ = Child("Finished");
  joinGroup_ = Child("JoinPanel");
  joinBtn_ = Child("JoinPanel/Join");
  checkmark_ = Child("JoinPanel/Checkmark_Img");
  ui::BindButton(*this, *joinBtn_, [this] { HandleJoinButton(); });
  Listen<ListenType::RaceRestarted>(this, [this](RaceEventType race) {
    // The event names its race, so a panel ignores the restart of the other one.
    if (race == race_) OnShow();
  });
}

void UIHandleRacePanel::OnShow() {
  RaceEventManager& manager = Races::Get(race_);
  SetActive(manager.IsAvailable());
  if (!manager.IsAvailable()) return;

  const bool hasStarted = manager.HasStarted();
  finishMark_->SetActive(manager.IsEndState());
  joinGroup_->SetActive(!hasStarted);
  // Undoes the swap made by HandleJoinButton, so that a restarted race can be joined again.
  joinBtn_->SetActive(true);
  checkmark_->SetActive(false);
  racerCtrl_->SetActive(hasStarted);
  if (!hasStarted) return;

  racerCtrl_->SetRace(manager);
  racerCtrl_->UpdateProgress(manager);
  racerCtrl_->UpdateMedal(manager);
}

void UIHandleRacePanel::HandleJoinButton() {
  joinBtn_->SetActive(false);
  checkmark_->SetActive(true);
  RaceEventManager& manager = Races::Get(race_);
  manager.SetupState_FindingRacer();
  // With this source Continue on the race screen only hides that screen, and a loss does not bring
  // up the join popup.
  manager.ShowRaceScreen(UIRaceSourceType::CongratsScreen);
}

}  // namespace qf::events
