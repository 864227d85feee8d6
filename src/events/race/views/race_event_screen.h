#pragma once

#include "events/race/views/ui_racers_controller.h"
#include "ui/elements/base_screen.h"

namespace qf::events {

// The page of one race: it finds the opponents, shows the standings and the time, and ends the race. Shown with a
// `UIRaceSourceType`.
class RaceEventScreen : public ui::BaseScreen {
 protected:
  void Configure(const Attributes& attributes) override;
  void OnInit() override;
  void RegisterButtons() override;
  void OnShow(const std::any& data) override;
  void Update() override;

  virtual RaceEventManager& Manager() const = 0;
  virtual std::string CreateRacingMessage() const = 0;
  virtual void InitRewardBoxes() = 0;
  // Only shows the reward of the race that has just been won.
  virtual void ShowRewardPopup() = 0;

 private:
  void UpdateDisplay();
  void SetDisplay(RaceState state);
  void ReadyToRace();
  void HandleFinishButton();
  void HandleContinueButton();

  Handle<UIRacerExtendController> racersCtrl_;
  Handle<Node> remainTimeObject_;
  Handle<Text> remainTimeText_;
  Handle<Text> messageText_;
  Handle<CanvasGroup> closeGroup_;
  Handle<CanvasGroup> continueGroup_;
  Handle<CanvasGroup> finishGroup_;
  RaceState lastState_ = RaceState::ReadyToJoin;
  UIRaceSourceType sourceType_ = UIRaceSourceType::None;
};

}  // namespace qf::events
