#pragma once

#include <chrono>
#include <map>
#include <string>

#include "platform/device_clock.h"
#include "platform/reply.h"

namespace qf::platform {

enum class FetchStatus { Pending, Success, Failure };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct FetchInfo {
  FetchStatus status = FetchStatus::Pending;
  FetchFailureReason failureReason = FetchFailureReason::Invalid;
  Instant fetchTime{};
  Instant throttledEndTime{};
};

// Texts by key, set by the game's operators. Activated values are kept from one run to the next.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  virtual void SetDefaults(std::map<std::string, std::string> defaults) = 0;
  // Always ends. Values fetched less than `cacheLifetime` ago are not asked for again.
  virtual Reply<FetchInfo> Fetch(std::chrono::seconds cacheLifetime) = 0;
  virtual FetchInfo LastFetch() const = 0;
  // Makes the fetched values the current ones. Answers whether there were any.
  virtual Reply<bool> Activate() = 0;
  // Empty when there is no such key.
  virtual std::string GetString(const std::string& key) const = 0;
};

}  // namespace qf::platform
