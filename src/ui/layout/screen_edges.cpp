/*
 * Gathers what covers the screen's edges, from the scene's safe area and the banner source, and
 * turns it into offsets for placing buttons and bars.
 */
#include "ui/layout/screen_edges.h"

#include "engine/scene/scene.h"
#include "foundation/scope/container.h"

namespace qf::ui {
namespace {
constexpr float kHalfButtonHeight = 78;
constexpr float kGapAboveBanner = 20;
}  // namespace

ZKSafeArea ZKGameView::SafeArea() {
  const Insets insets = Scene::Current().SafeArea();
  return {insets.top, insets.bottom};
}

float BannerHeight() {
  const auto* source = Find<BannerAdSource>();
  return source ? source->BannerHeight() : 0;
}

float GetSafeAreaBottomOffset(float defaultOffsetFromBottom) {
  const float covered = BannerHeight() + ZKGameView::SafeArea().OffsetFromBottom;
  // A banner of 150 and a system bar of 30 give 180 + 78 + 20 = 278, which replaces a default of
  // 200 but not one of 300.
  return std::max(defaultOffsetFromBottom, covered + kHalfButtonHeight + kGapAboveBanner);
}

float GetSafeAreaTopOffset(float defaultOffsetFromTop) {
  const float inset = ZKGameView::SafeArea().OffsetFromTop;
  // Negative because it leads down from the top edge: with a default of 60, a notch of 100 gives
  // -100 and one of 40 gives -60.
  return inset != 0 && inset > defaultOffsetFromTop ? -inset : -defaultOffsetFromTop;
}

}  // namespace qf::ui
