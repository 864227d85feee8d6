#pragma once

#include <array>
#include <vector>

#include "score.h"

namespace qf::sound {

inline constexpr int kSampleRate = 44100;

/// Left and right, of equal length.
using Stereo = std::array<std::vector<float>, 2>;

/// Plays the clip's notes in a small room. In a loop, whatever rings past the end comes round to the start.
Stereo Synthesise(const Clip& clip);

}  // namespace qf::sound
