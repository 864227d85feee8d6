// quillfen-sound OUTPUT_FOLDER REPORT SOURCE...: makes a wave file of every clip and a report of their measurements.
#include <fmt/core.h>

#include <fstream>

#include "mastering.h"

int main(int argc, char** argv) {
  using namespace qf::sound;
  if (argc < 4) {
    fmt::print(stderr, "Usage: quillfen-sound OUTPUT_FOLDER REPORT SOURCE...\n");
    return 2;
  }
  try {
    Score score;
    // All sources go into one score in the order given, so a file can play voices from earlier
    // files but not from later ones.
    for (int i = 3; i < argc; ++i) score.Read(argv[i]);

    std::string report;
    for (const Clip& clip : score.clips) {
      Stereo audio = Synthesise(clip);
      // Must come before WriteWave, whose 16-bit samples need the bounded peak.
      Master(audio, clip);
      WriteWave(audio, fmt::format("{}/{}.wav", argv[1], clip.name));
      const Measurement measured = Measure(audio, clip.loopBeats > 0);
      report += fmt::format("{:28} {:5.2f} s  loudness {:5.1f} dB  peak {:5.1f} dB  seam {:.2f}\n", clip.name,
                            measured.seconds, measured.loudness, measured.peak, measured.seam);
    }
    // Reached only when no clip has failed; a failure leaves the waves already written.
    std::ofstream(argv[2]) << report;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
