/*
 * Stores the player's vibration switch and hands it to the device's haptics. The stored value is
 * applied on waking and again on each change, so playing a preset needs no check of the setting
 * here.
 */
#include "foundation/audio/vibrate_manager.h"

#include "platform/platform.h"
#include "platform/stored_settings.h"

namespace qf::inline foundation {
namespace {

using platform::Platform;

constexpr char kVibrateToggleKey[] = "VibrateToggle";

}  // namespace

QF_COMPONENT(VibrateManager);

void VibrateManager::Awake() {
  SingletonBehaviour::Awake();
  InitHaptic();
}

bool VibrateManager::GetVibrateState() const {
  // A player who has never changed the switch has vibration on.
  return Platform::Current().StoredSettings().GetInt(kVibrateToggleKey, 1) == 1;
}

void VibrateManager::SaveVibrateState(bool isOn) {
  Platform::Current().Haptics().SetEnabled(isOn);
  Platform::Current().StoredSettings().SetInt(kVibrateToggleKey, isOn ? 1 : 0);
}

void VibrateManager::InitHaptic() { Platform::Current().Haptics().SetEnabled(GetVibrateState()); }

void PlayHaptic(platform::HapticPreset preset) {
  // Does nothing when no platform exists.
  if (Platform::Exists()) Platform::Current().Haptics().PlayPreset(preset);
}

}  // namespace qf::inline foundation
