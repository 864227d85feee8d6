#pragma once

#include "engine/core/signal.h"

namespace qf::platform {

// Tells whether the device is online.
class Connectivity {
 public:
  virtual ~Connectivity() = default;

  // Changes are reported only after this.
  virtual void StartNotifier() = 0;
  virtual bool IsInternetActive() const = 0;
  // Whether the device has a network at all.
  virtual bool IsReachable() const = 0;

  Signal<bool> Changed;
};

}  // namespace qf::platform
