#pragma once

#include <string_view>

#include "platform/reply.h"

namespace qf::platform {

enum class DependencyStatus { Available, UnavailableOther };

constexpr std::string_view NameOf(DependencyStatus status) {
  return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

// The start-up check that analytics and remote configuration wait for.
class AppServices {
 public:
  virtual ~AppServices() = default;
  virtual Reply<DependencyStatus> CheckDependencies() = 0;
};

}  // namespace qf::platform
