#pragma once

#include "engine/task/actor.h"
#include "foundation/time/date_time.h"

namespace qf::inline foundation {

// The trusted clock: the time of the world-time service, fetched once per run, plus the real time since then.
// Until the service has answered, the device's clock stands in.
class WorldTimeAPI : public Actor {
 public:
  static void Init();

  // The service has answered, or has been waited for long enough on a connected device.
  static bool IsInited();

  static DateTime GetCurrentTime();
  // Without the fraction of a second.
  static DateTime GetCurrentTimeRounded();
  // The coming midnight.
  static DateTime NextDay();

 private:
  Task<> FetchUntilAnswered();
  Task<> FetchRealTimeFromInternet();
  Task<> SetTimeOut();
  void SetBase(DateTime time);

  DateTime base_ = DateTime::Now();
  double realTimeAtBase_ = Time::RealNow();
  bool isInited_ = false;
  bool timeOut_ = false;
};

}  // namespace qf::inline foundation
