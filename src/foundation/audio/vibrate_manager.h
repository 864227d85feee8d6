#pragma once

#include "foundation/scope/singleton_behaviour.h"
#include "platform/haptics.h"

namespace qf::inline foundation {

// Keeps the haptics switch in a stored setting and applies it to the device.
class VibrateManager : public SingletonBehaviour<VibrateManager> {
 public:
  bool GetVibrateState() const;
  void SaveVibrateState(bool isOn);
  void InitHaptic();

 protected:
  void Awake() override;
};

// Felt only while the switch is on.
void PlayHaptic(platform::HapticPreset preset);

}  // namespace qf::inline foundation
