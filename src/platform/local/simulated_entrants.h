#pragma once

#include "platform/backend.h"

namespace qf::platform {

constexpr int kSimulatedEntrantCount = 80;

// The rivals of one weekly tournament, unranked, once `progress` (0 to 1) of the week has gone. The same week always
// has the same rivals, and their scores only grow.
Leaderboard SimulatedEntrants(std::int64_t week, double progress);

}  // namespace qf::platform
