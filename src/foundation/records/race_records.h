#pragma once

#include "foundation/records/item.h"
#include "foundation/time/date_time.h"

namespace qf::inline foundation {

enum class RaceState { ReadyToJoin, FindingRacer, Racing, Win, Lose };
BOOST_DESCRIBE_ENUM(RaceState, ReadyToJoin, FindingRacer, Racing, Win, Lose)

enum class RaceEventType { LevelRace = 10, BalloonRise = 20 };
BOOST_DESCRIBE_ENUM(RaceEventType, LevelRace, BalloonRise)

enum class BalloonRiseRound { Round1 = 10, Round2 = 20, Round3 = 30 };
BOOST_DESCRIBE_ENUM(BalloonRiseRound, Round1, Round2, Round3)

// The settings that both races have.
struct RaceConfig {
  int LevelToUnlock = 6;
  int RaceTimeMinutes = 60;
  DayOfWeek StartDay = DayOfWeek::Sunday;
  DayOfWeek EndDay = DayOfWeek::Sunday;  // inclusive; the window may wrap over the week's end
};
BOOST_DESCRIBE_STRUCT(RaceConfig, (), (LevelToUnlock, RaceTimeMinutes, StartDay, EndDay))

struct LevelRaceConfig : RaceConfig {
  int TargetCriterion = 9;  // levels to win
};
BOOST_DESCRIBE_STRUCT(LevelRaceConfig, (RaceConfig), (TargetCriterion))

struct BalloonRiseRoundInfo {
  BalloonRiseRound Round{};
  int TargetCriterion = 0;  // levels to win in a row
  int TotalDummy = 0;
  std::vector<Item> Rewards;
};
BOOST_DESCRIBE_STRUCT(BalloonRiseRoundInfo, (), (Round, TargetCriterion, TotalDummy, Rewards))

struct BalloonRiseConfig : RaceConfig {
  std::vector<BalloonRiseRoundInfo> RoundsInfo;

  // All zeros for a round that has no entry.
  const BalloonRiseRoundInfo& GetRoundInfo(BalloonRiseRound round) const;
  int GetTargetCriterion(BalloonRiseRound round) const { return GetRoundInfo(round).TargetCriterion; }
  int GetTotalDummy(BalloonRiseRound round) const { return GetRoundInfo(round).TotalDummy; }
  const std::vector<Item>& GetRewards(BalloonRiseRound round) const { return GetRoundInfo(round).Rewards; }
};
BOOST_DESCRIBE_STRUCT(BalloonRiseConfig, (RaceConfig), (RoundsInfo))

// One simulated opponent.
struct RacerInfo {
  std::string RacerName;
  int IconIndex = 0;
};
BOOST_DESCRIBE_STRUCT(RacerInfo, (), (RacerName, IconIndex))

// The player's state in a race.
struct RaceData {
  int ElapsedCriterions = 0;  // levels won in this race
  int Race = 0;               // which pace table the opponents follow
  std::string StartTime;
  RaceState State = RaceState::ReadyToJoin;
  std::vector<RacerInfo> DummiesInfo;
  bool IsSaveWinRank = false;
  int WinRank = -1;

  virtual ~RaceData() = default;
  virtual void ResetValue() { *this = {}; }
};
BOOST_DESCRIBE_STRUCT(RaceData, (), (ElapsedCriterions, Race, StartTime, State, DummiesInfo, IsSaveWinRank, WinRank))

struct BalloonRiseData : RaceData {
  BalloonRiseRound CurrentRound = BalloonRiseRound::Round1;

  // The last round stays.
  void IncreaseRound();
  void ResetValue() override { *this = {}; }
};
BOOST_DESCRIBE_STRUCT(BalloonRiseData, (RaceData), (CurrentRound))

}  // namespace qf::inline foundation
