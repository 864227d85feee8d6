#pragma once

#include "platform/haptics.h"

namespace qf::ui {

// The sound and the pulse with which a button answers. No button plays them by itself.
void UIButtonHapticFeedback(platform::HapticPreset preset = platform::HapticPreset::LightImpact);
void UIClaimRewardButtonHapticFeedback();

}  // namespace qf::ui
