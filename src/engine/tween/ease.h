#pragma once

#include <optional>
#include <string_view>

namespace qf::inline engine {

/// How an animation's progress is spread over its time. After Linear, each family comes as In, Out, InOut.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InFlash, OutFlash, InOutFlash,
  Flash,
};
// clang-format on

/// Makes a Back ease pass its end by a tenth of the way.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Progress at `t` (0 to 1). Always 0 at 0 and 1 at 1. `strength` is the overshoot of the Back eases; for the Flash
/// eases it is the number of sweeps between start and end, rounded down to an odd number so that the last one arrives.
float Evaluate(Ease ease, float t, float strength = kDefaultOvershoot);

/// The ease that is spelled like its enum member, such as "OutBack".
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace qf::inline engine
