#pragma once

#include <vector>

#include "events/race/race_event_manager.h"
#include "events/race/views/racer.h"

namespace qf::events {

// The bars of one race: the child "Player", and the other `Racer`s below it as slots for the opponents. With
// balloons="true" everyone is shown in a balloon.
class UIRacersController : public Component {
 public:
  // Shows the race's field: its target, as many slots as it has opponents, and who they are.
  void SetRace(RaceEventManager& manager);
  void UpdateProgress(RaceEventManager& manager);
  void UpdateMedal(RaceEventManager& manager);
  void ResetProgress();

 protected:
  void Configure(const Attributes& attributes) override;
  void Awake() override;

  std::vector<Racer*> ActiveDummies() const;

 private:
  void SetDummiesInfo(const std::vector<RacerInfo>& dummiesInfo);
  void ChangeAvatar(int id);

  bool inBalloons_ = false;
  Handle<Racer> playerRacer_;
  std::vector<Handle<Racer>> dummies_;
};

// The bars of a race screen, where the opponents of a new race turn up one after another.
class UIRacerExtendController : public UIRacersController {
 public:
  // The busy spinner shows until `onReady`.
  void StartNewRaceAnimation(Action onReady);

 private:
  Task<> ShowDummies(Action onReady);

  TaskHandle showDummiesRoutine_;
};

}  // namespace qf::events
