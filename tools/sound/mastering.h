#pragma once

#include <string>

#include "synth.h"

namespace qf::sound {

/// Levels are decibels of full scale.
struct Measurement {
  double seconds;
  /// The RMS level: of the whole of a loop, and of a one-shot's loudest tenth of a second.
  double loudness;
  double peak;
  /// The jump from the last sample to the first, against the largest one between neighbours near them.
  double seam;
};

Measurement Measure(const Stereo& audio, bool loops);

/// Trims a one-shot's silent tail and brings the clip to its loudness. Throws when that would clip, or a loop clicks.
void Master(Stereo& audio, const Clip& clip);

void WriteWave(const Stereo& audio, const std::string& file);

}  // namespace qf::sound
