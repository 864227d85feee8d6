/*
 * Small helpers that put interface nodes into a given state, each without keeping any state of its
 * own.
 */
#include "ui/widgets/ui_states.h"

#include "engine/canvas/button.h"
#include "engine/canvas/scroll_view.h"
#include "engine/draw/canvas_group.h"
#include "engine/draw/image.h"
#include "engine/tween/tween.h"

namespace qf::ui {

void SetActiveCanvasGroup(CanvasGroup* group, bool value) {
  if (!group) return;
  group->SetAlpha(value ? 1 : 0);
  group->SetBlocksTouches(value);
}

void SetActiveImage(Image& image, bool value, float disabledAlpha) {
  // Replaces the whole colour, so a tint the image had is lost.
  image.SetColor(Color{}.WithAlpha(value ? 1 : disabledAlpha));
}

void PunchScale(Node& node, float magnitude, float duration) {
  tween::Rewind(node);
  tween::PunchScale(node, magnitude, duration);
}

void CheckToggle(Toggle& toggle, bool value) {
  if (toggle.IsOn() != value) toggle.SetOnWithoutNotify(value);
}

// The vertical position runs from 0 at the bottom to 1 at the top.
void ScrollToTop(ScrollView& view) { view.SetNormalizedPosition({0, 1}); }

}  // namespace qf::ui
