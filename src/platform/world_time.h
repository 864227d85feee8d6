#pragma once

#include <string>

#include "platform/web.h"

namespace qf::platform {

// The world-time web service.
class WorldTime {
 public:
  virtual ~WorldTime() = default;

  // `path` is "/api/ip" or "/api/timezone/Asia/Tokyo". The body is {"datetime":"2025-03-10T12:00:00.000000+01:00"}.
  virtual Reply<WebResponse> Get(const std::string& path) = 0;
};

}  // namespace qf::platform
