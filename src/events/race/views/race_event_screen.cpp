/*
 * Runs a race page as a small state machine, in which lastState_ is the state on display and
 * SetDisplay fits the buttons, timer and message to it. OnShow either plays the search for
 * opponents, which ends in ReadyToRace, or draws the standings at once. While the race runs,
 * Update and the score event both lead to UpdateDisplay, which asks the manager for its state and
 * redraws. The derived class supplies the manager, the racing message and the rewards.
 */
#include "events/race/views/race_event_screen.h"

#include "engine/draw/canvas_group.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "events/race/views/play_from_page.h"
#include "foundation/bus/event_bus.h"
#include "foundation/time/time_text.h"
#include "ui/widgets/ui_states.h"

namespace qf::events {
namespace {

// At 60 frames a second this redraws the standings twice a second.
constexpr int kFramesPerRefresh = 30;
constexpr float kButtonFadeTime = 1;
constexpr float kTimerPopTime = 1.25f;

}  // namespace

void RaceEventScreen::Configure(const Attributes& attributes) {
  BaseScreen::Configure(attributes);
  racersCtrl_ = Child<UIRacerExtendController>("Racers");
  remainTimeObject_ = Child("Timer");
  remainTimeText_ = Child<Text>("Timer/Time");
  messageText_ = Child<Text>("Message");
  closeGroup_ = &Child("Close")->GetOrAdd<CanvasGroup>();
  continueGroup_ = &Child("Continue")->GetOrAdd<CanvasGroup>();
  finishGroup_ = &Child("Finish")->GetOrAdd<CanvasGroup>();
}

void RaceEventScreen::OnInit() {
  // The event does not say which race it is about, so it only prompts a look at our own.
  Listen<ListenType::DummyRacerScore>(this, [this] {
    if (!IsHide() && !IsHiding() && lastState_ == RaceState::Racing) UpdateDisplay();
  });
}

void RaceEventScreen::RegisterButtons() {
  BindClose();
  BindButton("Continue", &RaceEventScreen::HandleContinueButton);
  BindButton("Finish", &RaceEventScreen::HandleFinishButton);
}

void RaceEventScreen::OnShow(const std::any& data) {
  const auto* source = ui::DataAs<UIRaceSourceType>(data);
  // Shown without a source, the page takes None, and Continue then just hides it.
  sourceType_ = source ? *source : UIRaceSourceType::None;
  InitRewardBoxes();
  // Has to come before the branch below, because it decides which opponents are active, and the
  // animation runs over just those.
  racersCtrl_->SetRace(Manager());
  SetDisplay(Manager().State());
  if (lastState_ == RaceState::FindingRacer) {
    racersCtrl_->StartNewRaceAnimation([this] { ReadyToRace(); });
  } else {
    UpdateDisplay();
  }
}

void RaceEventScreen::Update() {
  // During the search a redraw would fill in points and medals before the opponents have appeared,
  // so only a race in progress is refreshed.
  if (IsHide() || IsHiding() || lastState_ != RaceState::Racing) return;
  if (Time::FrameCount() % kFramesPerRefresh == 0) UpdateDisplay();
}

void RaceEventScreen::UpdateDisplay() {
  RaceEventManager& manager = Manager();
  if (const RaceState state = manager.State(); state != lastState_) SetDisplay(state);
  remainTimeText_->SetText(manager.IsEndState() ? "Finished" : FormatTime(manager.RemainTime()));
  racersCtrl_->UpdateProgress(manager);
  racersCtrl_->UpdateMedal(manager);
}

void RaceEventScreen::SetDisplay(RaceState state) {
  lastState_ = state;
  const bool isFinding = state == RaceState::FindingRacer;
  const auto show = [](CanvasGroup* group, bool shown) {
    // A fade still running from ReadyToRace would go on changing the group after the switch, so it
    // is stopped first.
    tween::Kill(group);
    ui::SetActiveCanvasGroup(group, shown);
  };
  show(closeGroup_, !isFinding);
  show(continueGroup_, state == RaceState::Racing);
  show(finishGroup_, state == RaceState::Win || state == RaceState::Lose);
  remainTimeObject_->SetActive(!isFinding);
  messageText_->SetText(isFinding                  ? "Finding player. Please wait!"
                        : state == RaceState::Win  ? "Congratulations! You won the race!"
                        : state == RaceState::Lose ? "Better luck next time!"
                                                   : CreateRacingMessage());
}

void RaceEventScreen::ReadyToRace() {
  Manager().SetupState_Racing();
  // Must come before the loop: the state has just changed, so SetDisplay runs, stops old fades and
  // shows both groups at once. The loop then hides them again to fade them in.
  UpdateDisplay();
  for (const Handle<CanvasGroup>& group : {closeGroup_, continueGroup_}) {
    ui::SetActiveCanvasGroup(group, false);
    // Touches are switched on only when the fade is complete, one second later.
    tween::Fade(group, 1, kButtonFadeTime).OnComplete([group] { group->SetBlocksTouches(true); });
  }
  tween::Scale(remainTimeObject_, 1, kTimerPopTime).From(0.f).Ease(Ease::OutBack);
}

void RaceEventScreen::HandleFinishButton() {
  RaceEventManager& manager = Manager();
  if (manager.State() == RaceState::Win) {
    // The popup gets its reward before CollectWin changes the state of the race.
    ShowRewardPopup();
    manager.CollectWin();
  } else if (manager.State() == RaceState::Lose) {
    // Makes the lost race joinable again before the join popup is offered.
    manager.SetupState_ReadyToJoin();
    // The level-complete screen has its own join button; the popup's would lead to a level underneath that screen.
    if (sourceType_ != UIRaceSourceType::CongratsScreen) manager.ShowJoinPopup();
  }
  Hide();
}

void RaceEventScreen::HandleContinueButton() {
  // Both join popups pass JoinLevelRacePopup, the balloon race's too. From there or from the home
  // page Continue starts a level; from other sources it only uncovers what lies below.
  if (sourceType_ == UIRaceSourceType::JoinLevelRacePopup || sourceType_ == UIRaceSourceType::HomeScreen) {
    PlayFromPage(*this);
  } else {
    Hide();
  }
}

}  // namespace qf::events
