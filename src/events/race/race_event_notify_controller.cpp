/*
 * Watches the clock during a race and announces opponents' points as they fall due.
 * SetCountingTime turns the watch on; Update then looks up the current second in the manager's
 * score keeper and hands each match to HandleDummyScore, which turns the watch off when the race
 * is over.
 */
#include "events/race/race_event_notify_controller.h"

#include <fmt/core.h>

#include "events/race/race_event_manager.h"
#include "foundation/bus/event_bus.h"
#include "foundation/clock/world_time_api.h"
#include "ui/ui_manager.h"

namespace qf::ui {
class RaceNotify;
}

namespace qf::events {
namespace {

// At 60 frames a second, the clock is read twice a second.
constexpr int kFramesPerCheck = 30;

}  // namespace

void RaceEventNotifyController::SetCountingTime(bool counting) {
  isCountingTime_ = counting;
  currentDateTime_ = {};
}

void RaceEventNotifyController::Update() {
  if (!isCountingTime_ || Time::FrameCount() % kFramesPerCheck != 0) return;
  const DateTime now = WorldTimeAPI::GetCurrentTimeRounded();
  // Each second is handled once, and a clock set back announces nothing until it passes the last
  // handled second.
  if (now <= currentDateTime_) return;
  currentDateTime_ = now;
  for (const RacerScoreMoment& moment : manager_.ScoreKeeper().GetMovements(now)) HandleDummyScore(moment.IDRace);
}

void RaceEventNotifyController::HandleDummyScore(int idDummy) {
  Broadcast<ListenType::DummyRacerScore>({idDummy, manager_.GetDummyPoint(idDummy, currentDateTime_)});
  if (const std::string message = GetMessage(idDummy); manager_.IsRaceScreenHidden() && !message.empty()) {
    ui::BaseUIManager::Instance()->ShowNotify<ui::RaceNotify>(message);
  }
  // Other points of this same second are still announced, as the loop in Update runs on.
  if (manager_.IsFinishRace()) isCountingTime_ = false;
}

std::string RaceEventNotifyController::GetMessage(int idDummy) const {
  const std::vector<RacerInfo>& dummies = manager_.DummiesInfo();
  if (idDummy >= std::ssize(dummies)) return {};
  return fmt::format("<color=#FFFE26>{0}</color> claimed a point\nin event <color=#FFFE26>{1}</color>",
                     dummies[idDummy].RacerName, manager_.EventName());
}

}  // namespace qf::events
