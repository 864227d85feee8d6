/*
 * Holds a base date together with the real time at which it was set, and derives the present from
 * the two. Init starts two independent tasks: one asks the service until a reply parses, the other
 * raises a flag that lets IsInited turn true without an answer. Fetching goes on after that flag,
 * so the current time can still jump when the answer comes.
 */
#include "foundation/clock/world_time_api.h"

#include "engine/core/log.h"
#include "foundation/clock/time_data.h"
#include "foundation/records/json_reader.h"
#include "foundation/scope/container.h"
#include "foundation/startup/network_status.h"
#include "platform/platform.h"
#include "platform/world_time.h"

namespace qf::inline foundation {
namespace {

constexpr char kApiPath[] = "/api/ip";
// How long the timed features wait for the service before they make do with the device's clock.
constexpr double kTimeOutSeconds = 3;

WorldTimeAPI& Clock() { return Singleton<WorldTimeAPI>(); }

bool IsConnected() {
  const auto* network = Find<NetworkStatus>();
  return network && network->IsConnected();
}

// Takes the zone's wall clock, not the device's, so later midnights are those of the service's
// zone. Both a non-JSON body and an unreadable date come back empty.
std::optional<DateTime> ParseReply(const std::string& body) {
  try {
    return TimeData::Parse(body).WallClock();
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace

void WorldTimeAPI::Init() {
  Clock().Run(Clock().SetTimeOut());
  Clock().Run(Clock().FetchUntilAnswered());
}

bool WorldTimeAPI::IsInited() { return Clock().isInited_ || Clock().timeOut_; }

// With a base of 10:00:00 set at real time 50, a call at real time 80 gives 10:00:30.
DateTime WorldTimeAPI::GetCurrentTime() { return Clock().base_.AddSeconds(Time::RealNow() - Clock().realTimeAtBase_); }

DateTime WorldTimeAPI::GetCurrentTimeRounded() {
  const DateTime now = GetCurrentTime();
  return now - TimeSpan::FromTicks(now.TimeOfDay().Ticks() % TimeSpan::kTicksPerSecond);
}

DateTime WorldTimeAPI::NextDay() { return GetCurrentTime().Date().AddDays(1); }

Task<> WorldTimeAPI::FetchUntilAnswered() {
  // An answer never comes in the frame of its request, so this does not spin.
  while (!isInited_) co_await FetchRealTimeFromInternet();
}

Task<> WorldTimeAPI::FetchRealTimeFromInternet() {
  co_await Until(IsConnected);
  const auto reply = platform::Platform::Current().WorldTime().Get(kApiPath);
  co_await Until([&reply] { return reply.Ready(); });

  if (!reply.Get().Ok()) {
    log::Error("Error: {}", reply.Get().error);
    // isInited_ stays false, so the loop asks again; the device's time only serves until then.
    SetBase(DateTime::Now());
  } else if (const auto time = ParseReply(reply.Get().body)) {
    SetBase(*time);
    log::Info("<color=orange>Success getting real time!</color>");
    isInited_ = true;
  }
}

Task<> WorldTimeAPI::SetTimeOut() {
  co_await Delay(kTimeOutSeconds);
  // An offline device stays here however long it has waited, and the flag goes up once it
  // connects.
  co_await Until(IsConnected);
  timeOut_ = true;
}

// Both fields must change together, since the elapsed time is counted from the second one.
void WorldTimeAPI::SetBase(DateTime time) {
  base_ = time;
  realTimeAtBase_ = Time::RealNow();
}

}  // namespace qf::inline foundation
