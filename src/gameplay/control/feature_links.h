#pragma once

#include <string>

#include "foundation/records/daily_quest_records.h"
#include "foundation/time/date_time.h"

namespace qf::gameplay {

// What level play asks of the features around it. Each is joined in the composition root, and may be absent.

// The VIP pass.
class PlayTimeBonus {
 public:
  virtual float MoreTimeToPlayInPercent() const = 0;

 protected:
  ~PlayTimeBonus() = default;
};

// The nut fest's hour, in which win-streak packages cost nothing.
class FreePackageWindow {
 public:
  virtual bool ArePackagesFree() const = 0;
  // What is left of the hour, as a text.
  virtual std::string GetRemainningTime() const = 0;

 protected:
  ~FreePackageWindow() = default;
};

// The daily challenge's calendar.
class ChallengeCalendar {
 public:
  // The selected day.
  virtual DateTime CurrentDateTime() const = 0;
  virtual void OnCompleteDailyChallengeLevel() = 0;

 protected:
  ~ChallengeCalendar() = default;
};

// The daily quests.
class QuestCounter {
 public:
  virtual void AddQuestCount(QuestType type) = 0;

 protected:
  ~QuestCounter() = default;
};

}  // namespace qf::gameplay
