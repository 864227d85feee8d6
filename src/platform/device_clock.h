#pragma once

#include <chrono>
#include <optional>

namespace qf::platform {

using Instant = std::chrono::sys_time<std::chrono::microseconds>;

// The device's wall clock and time zone.
class DeviceClock {
 public:
  // With a start the clock is virtual: it stands still but for Advance. Without one it follows the system's clock.
  explicit DeviceClock(std::optional<Instant> virtualStart = {}) : virtualStart_(virtualStart) {}

  Instant UtcNow() const;
  bool IsVirtual() const { return virtualStart_.has_value(); }
  void Advance(double seconds);

  // What is added to UTC to get the device's local time, now or at that instant.
  std::chrono::seconds LocalOffset() const { return LocalOffsetAt(UtcNow()); }
  static std::chrono::seconds LocalOffsetAt(Instant instant);
  // The instant at which the device's wall clock shows `local`.
  static Instant FromLocal(std::chrono::local_time<std::chrono::microseconds> local);

 private:
  std::optional<Instant> virtualStart_;
  std::chrono::duration<double> advanced_{0};
};

}  // namespace qf::platform
