/*
 * Pairs a sound with a haptic pulse for button taps and reward claims; only the tap lets its
 * caller choose the pulse.
 */
#include "ui/buttons/feedback.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/vibrate_manager.h"

namespace qf::ui {

void UIButtonHapticFeedback(platform::HapticPreset preset) {
  PlaySound(SoundType::UIButton);
  PlayHaptic(preset);
}

void UIClaimRewardButtonHapticFeedback() {
  PlaySound(SoundType::ClaimReward);
  PlayHaptic(platform::HapticPreset::LightImpact);
}

}  // namespace qf::ui
