#pragma once

#include <span>

#include "engine/tween/tween.h"

// The kit's stock tweens. Each gives its tween, so that the caller can own, await or kill it.
namespace qf::ui::ZKAnimation {

// Grows from nothing, on unscaled time. With `fade`, the node's canvas group also fades in from where it stands.
Tween Popup(Node& node, float duration, bool fade = true, Ease ease = Ease::OutBack);

// Fade the node's canvas group on unscaled time. Without `fade` nothing happens, and `onDone` never runs.
Tween ShowScreen(Node& node, float duration, bool fade = true, Action onDone = {});
Tween HideScreen(Node& node, float duration, bool fade = true, Action onDone = {});

// Fades the node's canvas group in.
Tween Fade(Node& node, float duration);

// Endlessly swells the first `number` stars (0: all) one after another, then rests for `loopDelay`. It replaces the
// owner's earlier pulse, and does not start when one of the stars is gone.
Tween ScaleStarUpDown(const Object& owner, std::span<const Handle<Node>> stars, float scaleValue, float duration,
                      float loopDelay, int number = 0);

}  // namespace qf::ui::ZKAnimation
