#pragma once

#include <optional>

#include "daily/challenge/calendar.h"
#include "daily/challenge/daily_challenge_reward.h"
#include "daily/config_check.h"
#include "foundation/scope/singleton_behaviour.h"
#include "gameplay/control/feature_links.h"

namespace qf::daily {

enum class SwitchDirection { Left, Right };

// The daily challenge: one special level a day, a calendar of the days won, and three gifts for every cycle of wins.
class BaseDailyChallengeManager : public SingletonBehaviour<BaseDailyChallengeManager>,
                                  public gameplay::ChallengeCalendar {
 public:
  struct Arrows {
    bool previous = false;
    bool next = false;
  };

  // False while the settings or the gift table are unusable: the challenge then stays locked and has no gifts.
  bool IsActive() const;
  bool IsUnlock() const;

  // The challenge day. It is taken once, so a run that passes midnight keeps the day it started with.
  DateTime CurrentDateTime() const override { return currentDateTime_; }
  // Today's free play is unused.
  bool CheckNewPlay() const;
  bool CheckCompleteDate(DateTime date) const;
  // Does nothing while locked. The callback runs behind the fade.
  void Play(Action callback);
  void OnCompleteDailyChallengeLevel() override;

  // The calendar; each change is broadcast with `OnUpdateCalendar`.

  DateTime CurrentUIDateTime() const { return currentUIDateTime_; }
  void UpdateCalendar(DateTime date);
  void UpdateCurrentCalendar() { UpdateCalendar(currentDateTime_); }
  void SwitchMonth(SwitchDirection direction);
  Arrows CanSwitch() const;

  // The gifts, numbered from 0. All but `DueGift` are for an active challenge only.

  // The wins of the current cycle.
  int GetCurrentCompleteDays() const;
  int GetMilestoneTarget(int index) const;
  const GiftBoxItem& GetGiftBoxItem(int index) const;
  // The gift that has been reached and waits to be claimed.
  std::optional<int> DueGift() const;
  // Grants the due gift's items and moves on to the next gift.
  void RewardItems(const std::vector<Item>& items);

 protected:
  void Awake() override;

 private:
  DailyChallengeReward rewards_;
  DateTime currentDateTime_;
  DateTime currentUIDateTime_;
  ConfigCheck check_{"The daily challenge"};
};

}  // namespace qf::daily
