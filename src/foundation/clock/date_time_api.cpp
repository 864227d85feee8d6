/*
 * Each call sends its own request and suspends until the reply is ready, so nothing is cached
 * between callers.
 */
#include "foundation/clock/date_time_api.h"

#include "foundation/clock/time_data.h"
#include "platform/platform.h"
#include "platform/world_time.h"

namespace qf::inline foundation {

QF_COMPONENT(DateTimeAPI);

Task<DateTime> DateTimeAPI::GetCurrentDateTimeTask(std::string apiExtend) {
  const auto reply = platform::Platform::Current().WorldTime().Get("/api" + apiExtend);
  co_await Until([&reply] { return reply.Ready(); });
  // Only a connection error is caught here; other failed results still go to the parser.
  if (reply.Get().result == platform::WebResult::ConnectionError) co_return DateTime::Min();
  co_return TimeData::Parse(reply.Get().body).OnDeviceClock().value_or(DateTime::Now());
}

}  // namespace qf::inline foundation
