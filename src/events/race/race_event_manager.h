#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/race/race_event_notify_controller.h"
#include "events/race/race_event_rank_controller.h"
#include "events/race/race_tables.h"
#include "events/race/racer_score_keeper.h"
#include "foundation/records/race_records.h"
#include "foundation/scope/oru_behaviour.h"

namespace qf::events {

// Where a race screen was opened from: the data of its show.
enum class UIRaceSourceType { None, JoinLevelRacePopup, HomeScreen, CongratsScreen };

// The rules that both races share. The player joins, and each won ladder level is then a point; the simulated
// opponents ("dummies") score on a schedule. The race is over when the player reaches the target, when enough
// opponents have, or when the time is up.
class RaceEventManager : public OruBehaviour {
 public:
  // What sets one race apart
  virtual std::string EventName() const = 0;
  virtual RaceEventType GetRaceEventType() const = 0;
  virtual RaceData& Data() const = 0;
  virtual const RaceConfig& Config() const = 0;
  virtual int GetTargetCriterion() const = 0;
  virtual int GetTotalDummy() const = 0;
  // The first place, from 0, that loses.
  virtual int GetLoseIndex() const = 0;
  // Empty for a losing place.
  virtual std::vector<Item> GetRewards(int rank) const = 0;
  // Seconds from the start to each opponent's last point.
  virtual std::vector<std::int64_t> GetDummiesFinishTime() const = 0;

  // Its pages
  void ShowRaceScreen(UIRaceSourceType source) const;
  void ShowCongratulation() const { ShowRaceScreen(UIRaceSourceType::HomeScreen); }
  void ShowJoinPopup() const;
  // What a menu's button opens: the join popup, or the screen of a race that has been joined.
  void Open();
  bool IsRaceScreenHidden() const;

  // Today lay in its weekly window when the game started, and its tables are sound.
  bool IsActiveEvent() const { return isActiveEvent_; }
  bool IsUnlockFeature() const;
  bool IsAvailable() const { return IsActiveEvent() && IsUnlockFeature(); }
  bool IsEventInSchedule() const;
  int LevelToUnlock() const { return Config().LevelToUnlock; }

  // Reading the state ends a race that is over.
  RaceState State();
  bool IsEndState();
  bool IsNotice();
  // It is running or has a result.
  bool HasStarted() const;
  // Also true before the start, when there is no time on the clock.
  bool IsFinishRace();
  bool IsPlayerFinish() const { return ElapsedCriterions() >= GetTargetCriterion(); }
  bool IsDummiesFinish();
  bool IsExpriredTime() const { return RemainTime() <= TimeSpan(); }
  bool IsPlayerOnTop() { return rankCtrl_.GetCurrentRanks().player < GetLoseIndex(); }
  // Negative once it has run out.
  TimeSpan RemainTime() const;
  // Now, or the moment at which the time ran out.
  DateTime RankingTime() const;

  int ElapsedCriterions() const { return Data().ElapsedCriterions; }
  const std::vector<RacerInfo>& DummiesInfo() const { return Data().DummiesInfo; }
  const std::vector<int>& GetAllPoint(DateTime time);
  int GetDummyPoint(int index, DateTime time);
  const RacerScoreKeeper& ScoreKeeper() const { return scoreKeeper_; }
  RaceEventRankController& RankCtrl() { return rankCtrl_; }
  std::vector<Item> GetPlayerReward() { return GetRewards(rankCtrl_.GetCurrentRanks().player); }

  void SetupState_FindingRacer();
  void SetupState_Racing();
  void SetupState_ReadyToJoin();
  // Pays a won race and moves on to the next. One save holds both, so no restart can make a race pay twice.
  void CollectWin();

 protected:
  struct Pages {
    std::string_view screen;
    std::string_view joinPopup;
  };

  void Awake() override;
  void Start() override;
  void Update() override { notifyCtrl_.Update(); }

  virtual Pages GetPages() const = 0;
  // Throws JsonError.
  virtual void LoadTable() = 0;
  virtual const std::vector<Segments>& PaceTables() const = 0;
  // Why the race cannot be run on its tables and settings; empty when it can.
  virtual std::string FindFault() const = 0;
  // Brings a damaged saved record back into range, and tells whether it was.
  virtual bool RepairData();
  virtual void SetNotification(bool on) = 0;
  virtual void OnWinState() = 0;
  // Grants and reports the items, without saving.
  virtual void Reward(const std::vector<Item>& items) = 0;
  virtual void ReactWinRace();

  // For `FindFault`: whether a race to this target against this many opponents can be run.
  std::string FindFaultInField(int target, int totalDummy) const;
  // Seconds from the start to each of that opponent's points in the current race.
  std::vector<std::int64_t> ScoringTimes(int dummy) const;

 private:
  void LoadDummyNames();
  void DeactivateIfFaulty();
  void CreateDummiesInfo();
  void SetupScoreKeeper();
  int GetGiveUpPoint() const;
  DateTime StartTimeOr(DateTime fallback) const;
  void OnPlayerScoreCriterion();
  void CheckFinishRace();

  bool isActiveEvent_ = false;
  std::vector<std::string> listDummyName_;
  RacerScoreKeeper scoreKeeper_;
  RaceEventRankController rankCtrl_{*this};
  RaceEventNotifyController notifyCtrl_{*this};
  // The opponents' points change once a second at most, and are asked for much more often.
  std::optional<std::int64_t> lastElapsedSeconds_;
  std::vector<int> lastPoints_;
};

}  // namespace qf::events
