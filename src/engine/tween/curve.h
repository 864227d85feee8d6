#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/tween/ease.h"

namespace qf::inline engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  Ease ease = Ease::InOutSine;  // of the way from the key before to this one
};

/// A value over time, given by keyframes. Before the first key and after the last it holds their values.
class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<Keyframe> keys) : Curve(std::vector<Keyframe>(keys)) {}
  explicit Curve(std::vector<Keyframe> keys);

  /// Reads keys such as "0: 0, 0.3: 1.2 OutQuad, 1: 1". Keys without a time are spread evenly from 0 to 1, so
  /// "1, 1.2, 1" is a pulse. A key that names no ease gets `ease`. Empty when the text is malformed.
  static std::optional<Curve> Parse(std::string_view text, Ease ease = Ease::InOutSine);

  /// An empty curve is 0 everywhere.
  float Evaluate(float time) const;
  /// The value of the last key that has been reached, for what switches and does not glide.
  float Held(float time) const;
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }
  bool Empty() const { return keys_.empty(); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace qf::inline engine
