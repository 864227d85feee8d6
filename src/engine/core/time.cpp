#include "engine/core/time.h"

#include <algorithm>

namespace qf::inline engine {
namespace {

// After a stall the game goes on from where it was, rather than eating the player's timer or skipping an animation.
constexpr double kLongestFrame = 0.1;

}  // namespace

Time::State Time::state_;

void Time::Advance(double seconds) {
  const double step = std::min(seconds, kLongestFrame);
  state_.unscaledDelta = static_cast<float>(step);
  state_.delta = static_cast<float>(step * state_.scale);
  state_.unscaledNow += step;
  state_.now += step * state_.scale;
  state_.realNow += seconds;
  ++state_.frameCount;
}

}  // namespace qf::inline engine
