#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/board/data/level_model.h"

namespace qf::levels {

/// What the rules demand of a board and it does not keep, each as "field: what is wrong".
std::vector<std::string> FindFaults(const gameplay::Step& step);

/// The same for two boards whose plates are alike but for colour or mirroring. Overlay plates do not count.
std::uint64_t Fingerprint(const gameplay::Step& step);

}  // namespace qf::levels
