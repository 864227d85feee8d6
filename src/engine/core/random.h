#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/math.h"

namespace qf::inline engine {

/// Our own generator (SplitMix64), so that a seed means the same on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  /// The stream that rules draw from.
  static Random& Game();
  /// The stream for looks only, so that an extra spark does not change who wins a race.
  static Random& Effects();

  std::uint64_t Next();

  /// From 0 up to but not including 1.
  float Value();
  float Range(float min, float max) { return Lerp(min, max, Value()); }
  /// From `min` up to but not including `max`; `min` when the range is empty.
  int Range(int min, int max);
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InsideUnitCircle();

  /// The list must not be empty.
  template <class List>
  auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(list.size()))];
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace qf::inline engine
