/*
 * Brings synthesised audio to its clip's level and stores it as a 16-bit stereo wave. Master
 * measures the raw audio, scales it, trims a one-shot and measures again, and throws if the result
 * is too loud or jumps at its ends. WriteWave does no clamping and relies on that peak limit.
 */
#include "mastering.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace qf::sound {
namespace {

// Headroom for two or three clips that sound together.
constexpr double kPeakCeiling = -3;
constexpr float kSilence = 0.0008f;
constexpr std::size_t kFadeSamples = kSampleRate / 100;
constexpr std::size_t kLoudnessWindow = kSampleRate / 10;

double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

void TrimTail(Stereo& audio) {
  std::size_t length = audio[0].size();
  // Stopping at a full window of 4410 samples leaves enough for Measure and for the fade's 441.
  while (length > kLoudnessWindow && std::abs(audio[0][length - 1]) + std::abs(audio[1][length - 1]) < kSilence)
    --length;
  for (std::vector<float>& side : audio) {
    side.resize(length);
    for (std::size_t i = 0; i < kFadeSamples; ++i) side[length - 1 - i] *= static_cast<float>(i) / kFadeSamples;
  }
}

void Put(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> 8 * i));
}

}  // namespace

Measurement Measure(const Stereo& audio, bool loops) {
  const auto& [left, right] = audio;
  const std::size_t window = loops ? left.size() : kLoudnessWindow;
  const auto power = [&](std::size_t i) { return (audio[0][i] * audio[0][i] + audio[1][i] * audio[1][i]) / 2.0; };

  double sum = 0, loudest = 0;
  float peak = 0, largestStep = kSilence;
  for (std::size_t i = 0; i < left.size(); ++i) {
    // A running sum: each sample enters as the one a window earlier leaves. A loop's window is the
    // whole clip, so nothing leaves and the final sum is the largest.
    sum += power(i) - (i >= window ? power(i - window) : 0);
    loudest = std::max(loudest, sum / static_cast<double>(window));
    peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    if (i > 0 && std::min(i, left.size() - i) < kFadeSamples)
      largestStep = std::max(largestStep, std::abs(left[i] - left[i - 1]));
  }
  return {static_cast<double>(left.size()) / kSampleRate, Decibels(std::sqrt(loudest)), Decibels(peak),
          std::abs(left.front() - left.back()) / largestStep};
}

void Master(Stereo& audio, const Clip& clip) {
  const bool loops = clip.loopBeats > 0;
  // From -24 dB to -18 dB is 6 dB, a gain of about 2. Silence measures as minus infinity, which
  // makes the gain infinite.
  const auto gain = static_cast<float>(std::pow(10, (clip.loudness - Measure(audio, loops).loudness) / 20));
  if (!std::isfinite(gain)) throw std::runtime_error(clip.name + " is silent");
  for (std::vector<float>& side : audio) {
    for (float& sample : side) sample *= gain;
  }
  // Follows the gain, so that the silence limit applies to the final level.
  if (!loops) TrimTail(audio);

  const Measurement result = Measure(audio, loops);
  if (result.peak > kPeakCeiling) {
    throw std::runtime_error(fmt::format("{} peaks at {:.1f} dB: lower its loudness", clip.name, result.peak));
  }
  if (result.seam > 1) throw std::runtime_error(clip.name + " clicks at its seam");
}

void WriteWave(const Stereo& audio, const std::string& file) {
  constexpr std::uint32_t kFrameBytes = 4;
  const auto dataBytes = static_cast<std::uint32_t>(audio[0].size()) * kFrameBytes;

  std::string bytes = "RIFF";
  // The 44 bytes of header, less the 8 that a RIFF size leaves out.
  Put(bytes, 36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  Put(bytes, 16, 4);  // the size of this chunk
  Put(bytes, 1, 2);   // plain samples
  Put(bytes, 2, 2);   // channels
  Put(bytes, kSampleRate, 4);
  Put(bytes, kSampleRate * kFrameBytes, 4);
  Put(bytes, kFrameBytes, 2);
  Put(bytes, 16, 2);  // bits a sample
  bytes += "data";
  Put(bytes, dataBytes, 4);
  for (std::size_t i = 0; i < audio[0].size(); ++i) {
    // Left, then right. A negative sample wraps to unsigned, and its low two bytes are its two's
    // complement.
    for (const std::vector<float>& side : audio)
      Put(bytes, static_cast<std::uint32_t>(std::lround(side[i] * INT16_MAX)), 2);
  }

  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  // The flush makes a failed write show in the stream before the test.
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) throw std::runtime_error("cannot write " + file);
}

}  // namespace qf::sound
