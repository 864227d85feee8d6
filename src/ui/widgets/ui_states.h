#pragma once

#include "engine/scene/node.h"

namespace qf::inline engine {
class Button;
class CanvasGroup;
class Image;
class ScrollView;
class Toggle;
}  // namespace qf::inline engine

namespace qf::ui {

// Opaque and taking touches, or neither. A missing group is passed over.
void SetActiveCanvasGroup(CanvasGroup* group, bool value);
// White, and opaque or at `disabledAlpha`.
void SetActiveImage(Image& image, bool value, float disabledAlpha = 0);
// Takes back a punch that is still running, so that quick taps do not leave the node swollen.
void PunchScale(Node& node, float magnitude, float duration);
// Sets the state without running the owner's handler for this change.
void CheckToggle(Toggle& toggle, bool value);
void ScrollToTop(ScrollView& view);

}  // namespace qf::ui
