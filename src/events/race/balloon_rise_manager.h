#pragma once

#include "events/race/race_event_manager.h"

namespace qf::events {

// The Sky Race: three rounds of winning levels in a row. Only first place is paid, and moves on to the next round; a
// lost level takes the player back to nothing.
class BalloonRiseManager : public RaceEventManager {
 public:
  static BalloonRiseManager* Instance();

  BalloonRiseRound CurrentRound() const { return Data().CurrentRound; }
  // From 1.
  int GetCurrentRoundNumber() const;

  std::string EventName() const override;
  RaceEventType GetRaceEventType() const override { return RaceEventType::BalloonRise; }
  BalloonRiseData& Data() const override;
  const BalloonRiseConfig& Config() const override;
  int GetTargetCriterion() const override { return Config().GetTargetCriterion(CurrentRound()); }
  int GetTotalDummy() const override { return Config().GetTotalDummy(CurrentRound()); }
  int GetLoseIndex() const override { return 1; }
  std::vector<Item> GetRewards(int rank) const override;
  // All the same, so the opponents finish in their order and the last one gives up.
  std::vector<std::int64_t> GetDummiesFinishTime() const override { return std::vector<std::int64_t>(GetTotalDummy()); }

 protected:
  void Start() override;
  Pages GetPages() const override { return {"BalloonRiseScreen", "JoinBalloonRisePopup"}; }
  void LoadTable() override;
  const std::vector<Segments>& PaceTables() const override { return balloonRise_.progress; }
  std::string FindFault() const override;
  bool RepairData() override;
  void SetNotification(bool on) override;
  void OnWinState() override;
  void Reward(const std::vector<Item>& items) override;
  void ReactWinRace() override;

 private:
  void OnPlayerLose() { Data().ElapsedCriterions = 0; }

  BalloonRise balloonRise_;
};

}  // namespace qf::events
