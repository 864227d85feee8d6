#pragma once

namespace qf::platform {

enum class HapticPreset {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

// The vibration motor. Amplitudes and frequencies run from 0 to 1; nothing plays while it is switched off.
class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void SetEnabled(bool enabled) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void PlayPreset(HapticPreset preset) = 0;
  virtual void PlayEmphasis(float amplitude, float frequency) = 0;
  virtual void PlayConstant(float amplitude, float frequency, float seconds) = 0;
};

}  // namespace qf::platform
