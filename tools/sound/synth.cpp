/*
 * Renders a clip into two channels of samples. Synthesise fixes the length, PlayLayer adds each
 * layer of each note to the shared buffer, and AddRoom then puts echoes on each side. Writes past
 * the end of the buffer wrap to its start, which makes a loop seamless. The noise state runs on
 * from layer to layer, so the order of notes affects the samples, yet the same clip gives the same
 * result on each run.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace qf::sound {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kStep = 1.0 / kSampleRate;
// A struck layer has fallen by 60 dB at the end of its decay.
constexpr double kDecayDepth = 6.9;
constexpr double kVibratoHertz = 5.5;
// Room for the longest decay and the room's echo; silence is trimmed afterwards.
constexpr double kTailSeconds = 3;

std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kSampleRate)); }

/// Rounds off the jump of a saw or square wave, which would otherwise alias.
double EdgeCorrection(double phase, double increment) {
  // Pulls the sample after the jump up and the one before it down, so that Saw passes through 0
  // there. The two ranges stay apart only while the increment is below 0.5; PlayLayer stops at
  // 0.45.
  if (phase < increment) return -std::pow(1 - phase / increment, 2);
  if (phase > 1 - increment) return std::pow(1 - (1 - phase) / increment, 2);
  return 0;
}

double Saw(double phase, double increment) { return 2 * phase - 1 - EdgeCorrection(phase, increment); }

/// A two-pole state-variable filter.
class Filter {
 public:
  double Process(double input, double hertz, double resonance, bool bandPass) {
    // The limit of 0.45, or 19845 Hz, keeps the tangent well short of its pole at half the sample
    // rate.
    const double g = std::tan(std::numbers::pi * std::min(hertz * kStep, 0.45));
    const double band = (bandState_ + g * (input - lowState_)) / (1 + g * (g + 1 / resonance));
    const double low = lowState_ + g * band;
    bandState_ = 2 * band - bandState_;
    lowState_ = 2 * low - lowState_;
    // The band's peak gain equals the resonance; the division leaves its root, so 4 peaks at 2.
    return bandPass ? band / std::sqrt(resonance) : low;
  }

 private:
  double bandState_ = 0;
  double lowState_ = 0;
};

double Envelope(const Layer& layer, double time, double length) {
  const double rise = std::min(1.0, time / layer.attack);
  if (layer.decay > 0) return rise * std::exp(-kDecayDepth * std::max(0.0, time - layer.attack) / layer.decay);
  // Full until the note's length, then a squared fall: halfway through the release a quarter is
  // left.
  return rise * std::pow(std::clamp(1 - (time - length) / layer.release, 0.0, 1.0), 2);
}

void PlayLayer(const Layer& layer, const Note& note, std::uint32_t& noise, Stereo& out) {
  const double duration = layer.decay > 0 ? layer.attack + layer.decay : note.length + layer.release;
  // Equal power: the centre gives both sides about 0.71, and -1 gives the left side all.
  const double angle = (note.pan + 1) * std::numbers::pi / 4;
  const std::array<double, 2> pan{std::cos(angle), std::sin(angle)};
  const std::size_t first = Samples(note.start);
  const double cutoff = std::max(layer.lowPass, layer.bandPass);

  Filter filter;
  double cycles = 0;
  for (std::size_t i = 0, count = Samples(duration); i < count; ++i) {
    const double time = static_cast<double>(i) * kStep;
    double semitones = layer.glide * std::min(1.0, time / note.length);
    // About 5% of the bend is left after bendTime.
    if (layer.bend != 0) semitones += layer.bend * std::exp(-3 * time / layer.bendTime);
    if (layer.vibrato != 0) semitones += layer.vibrato * std::sin(kTau * kVibratoHertz * time);
    const double pitch = note.frequency * (semitones == 0 ? 1 : std::exp2(semitones / 12));
    const double increment = pitch * layer.ratio * kStep;
    if (increment > 0.45) continue;
    // Summed step by step because the pitch moves; time multiplied by the current pitch would make
    // the phase jump.
    cycles += increment;
    const double phase = cycles - std::floor(cycles);
    const double envelope = Envelope(layer, time, note.length);

    double sample = 0;
    switch (layer.wave) {
      case Wave::Sine: {
        // Uses the unwrapped cycles, since a fractional fmRatio would jump wherever the phase
        // wraps.
        const double modulation = layer.fmDepth == 0 ? 0 : std::sin(kTau * cycles * layer.fmRatio);
        sample = std::sin(kTau * phase + layer.fmDepth * envelope * modulation);
        break;
      }
      case Wave::Triangle: sample = 1 - 4 * std::abs(phase - 0.5); break;
      case Wave::Saw: sample = Saw(phase, increment); break;
      case Wave::Square: sample = Saw(phase, increment) - Saw(std::fmod(phase + 0.5, 1), increment); break;
      case Wave::Noise:
        // Unsigned overflow wraps by design; read as signed and scaled, the result lies from -1 to
        // just under 1.
        noise = noise * 1664525 + 1013904223;
        sample = static_cast<std::int32_t>(noise) / 2147483648.0;
        break;
    }
    // A low-pass closes as the note dies, as a plucked string's tone does.
    if (cutoff > 0) {
      // The cutoff is a multiple of the pitch: a low-pass of 4 on 440 Hz falls from 1760 Hz
      // towards 704 Hz as the envelope fades.
      const bool bandPass = layer.bandPass > 0;
      sample =
          filter.Process(sample, pitch * cutoff * (bandPass ? 1 : 0.4 + 0.6 * envelope), layer.resonance, bandPass);
    }
    if (layer.tremolo > 0) sample *= 0.65 + 0.35 * std::sin(kTau * layer.tremolo * time);

    sample *= envelope * layer.gain * note.gain;
    for (int side = 0; side < 2; ++side)
      out[side][(first + i) % out[side].size()] += static_cast<float>(sample * pan[side]);
  }
}

/// Four damped echoes into two diffusers. The sides use different lengths, which gives the room its width.
void AddRoom(std::vector<float>& samples, std::size_t spread, float amount, bool loops) {
  constexpr std::array<std::size_t, 6> kLengths{1187, 1327, 1487, 1621, 443, 229};
  constexpr std::size_t kEchoes = 4;
  constexpr float kFeedback = 0.76f;
  constexpr float kDamping = 0.35f;

  std::array<std::vector<float>, kLengths.size()> lines;
  for (std::size_t i = 0; i < lines.size(); ++i) lines[i].resize(kLengths[i] + spread);
  std::array<float, kEchoes> damped{};

  // A loop first hears its own end, so that the room is already ringing at the seam.
  const std::size_t lead = loops ? std::min(samples.size(), Samples(kTailSeconds)) : 0;
  // The lead only fills the lines and writes nothing back, so the end is still dry when its turn
  // comes. An 8 s loop starts listening at 5 s.
  for (std::size_t tick = 0; tick < lead + samples.size(); ++tick) {
    float& dry = samples[(tick + samples.size() - lead) % samples.size()];
    float wet = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      float& cell = lines[i][tick % lines[i].size()];
      const float delayed = cell;
      if (i < kEchoes) {
        // Keeps 65% of the new value, so high tones die faster with each round.
        damped[i] = std::lerp(delayed, damped[i], kDamping);
        cell = dry + damped[i] * kFeedback;
        wet += delayed / kEchoes;
      } else {
        // An all-pass step: it smears the echoes in time without colouring their steady tone.
        cell = wet + delayed * 0.5f;
        wet = delayed - cell * 0.5f;
      }
    }
    if (tick >= lead) dry += wet * amount;
  }
}

}  // namespace

Stereo Synthesise(const Clip& clip) {
  const bool loops = clip.loopBeats > 0;
  // A loop's length comes from its beats alone: 16 at tempo 120 make 8 s, wherever its notes end.
  double seconds = clip.Seconds(clip.loopBeats);
  if (!loops) {
    for (const Note& note : clip.notes) seconds = std::max(seconds, note.start + note.length + kTailSeconds);
  }

  Stereo out{std::vector<float>(Samples(seconds)), std::vector<float>(Samples(seconds))};
  std::uint32_t noise = 1;
  for (const Note& note : clip.notes) {
    for (const Layer& layer : *note.voice) PlayLayer(layer, note, noise, out);
  }
  AddRoom(out[0], 0, static_cast<float>(clip.reverb), loops);
  AddRoom(out[1], 31, static_cast<float>(clip.reverb), loops);
  return out;
}

}  // namespace qf::sound
