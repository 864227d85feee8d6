#pragma once

#include "foundation/records/record.h"

namespace qf::inline foundation {

// The release switch. Off, the developer menu opens, passes last minutes and analytics goes to the console.
struct BuildConfig {
  bool IsRelease = true;

  // A test build is never a release, whatever the asset says.
  static BuildConfig& Shared();
};
BOOST_DESCRIBE_STRUCT(BuildConfig, (), (IsRelease))

}  // namespace qf::inline foundation
