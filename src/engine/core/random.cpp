/*
 * Turns a 64-bit counter into well-mixed numbers and shapes them into floats, ranges and points.
 */
#include "engine/core/random.h"

namespace qf::inline engine {

Random& Random::Game() {
  static Random random;
  return random;
}

Random& Random::Effects() {
  static Random random;
  return random;
}

std::uint64_t Random::Next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

float Random::Value() {
  constexpr int kMantissaBits = 24;
  // A float holds 24 bits exactly, so rounding cannot lift the result to 1.
  return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as the distance between two ints may overflow an int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 Random::InsideUnitCircle() {
  // Without the root, points would crowd the centre.
  const float radius = std::sqrt(Value());
  return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

}  // namespace qf::inline engine
