#pragma once

#include "engine/scene/component.h"

namespace qf::store {

class IRestartTimer {
 public:
  virtual bool IsOverConfiguredTime() const = 0;
  virtual void ResetTimer() = 0;

 protected:
  ~IRestartTimer() = default;
};

// Counts the seconds since a restart, up to AdsConfig::TimeShowAdReplay.
class RestartTimer : public Component, public IRestartTimer {
 public:
  // Interstitials are paced by counts alone, so time never makes one due.
  bool IsOverConfiguredTime() const override { return false; }
  void ResetTimer() override;

 protected:
  void Configure(const Attributes& attributes) override { attributes.Read("count", count_); }
  void Update() override;

 private:
  float time_ = 0;
  bool count_ = false;
};

}  // namespace qf::store
