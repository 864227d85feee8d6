/*
 * Describes the level race to RaceEventManager, which runs the race and calls these overrides for
 * its target, tables, pages and rewards.
 */
#pragma once

#include "events/race/race_event_manager.h"

namespace qf::events {

// The Screw Race: the player and four opponents race to a number of won levels, and the first three places are paid.
class LevelRaceManager : public RaceEventManager {
 public:
  static LevelRaceManager* Instance();

  std::string EventName() const override { return "Screw Race"; }
  RaceEventType GetRaceEventType() const override { return RaceEventType::LevelRace; }
  RaceData& Data() const override;
  const LevelRaceConfig& Config() const override;
  int GetTargetCriterion() const override { return Config().TargetCriterion; }
  int GetTotalDummy() const override { return kTotalDummy; }
  // Places 0, 1 and 2 win and place 3 is the first to lose. The same number ends the race once
  // three opponents have reached the target.
  int GetLoseIndex() const override { return kPaidPlaces; }
  std::vector<Item> GetRewards(int rank) const override;
  std::vector<std::int64_t> GetDummiesFinishTime() const override;

 protected:
  Pages GetPages() const override { return {"LevelRaceScreen", "JoinLevelRacePopup"}; }
  void LoadTable() override;
  const std::vector<Segments>& PaceTables() const override { return levelRace_.progress; }
  std::string FindFault() const override;
  void SetNotification(bool on) override;
  void OnWinState() override;
  void Reward(const std::vector<Item>& items) override;

 private:
  // The first four entries of each pace table are used; FindFault rejects a shorter table.
  static constexpr int kTotalDummy = 4;
  static constexpr int kPaidPlaces = 3;

  // Stays empty if loading throws, which FindFault reports as a fault.
  LevelRace levelRace_;
};

}  // namespace qf::events
