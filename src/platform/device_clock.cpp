#include "platform/device_clock.h"

#include <ctime>

namespace qf::platform {

using std::chrono::microseconds;
using std::chrono::seconds;

Instant DeviceClock::UtcNow() const {
  const Instant base =
      virtualStart_ ? *virtualStart_ : std::chrono::floor<microseconds>(std::chrono::system_clock::now());
  return base + std::chrono::round<microseconds>(advanced_);
}

void DeviceClock::Advance(double seconds) { advanced_ += std::chrono::duration<double>(seconds); }

seconds DeviceClock::LocalOffsetAt(Instant instant) {
  const std::time_t time = std::chrono::floor<seconds>(instant).time_since_epoch().count();
  std::tm local{};
  ::tzset();
  return seconds(::localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

Instant DeviceClock::FromLocal(std::chrono::local_time<microseconds> local) {
  // The first guess can lie on the other side of a change of offset; the second one cannot.
  const Instant asIfUtc(local.time_since_epoch());
  return asIfUtc - LocalOffsetAt(asIfUtc - LocalOffsetAt(asIfUtc));
}

}  // namespace qf::platform
