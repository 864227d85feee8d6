#pragma once

#include "engine/core/signal.h"

namespace qf::platform {

enum class PauseCause { Window, Advert, PurchaseSheet };

// Whether the app is in the background. It is paused for as long as any cause holds, and starts out running.
class Lifecycle {
 public:
  void SetPaused(PauseCause cause, bool paused);
  bool IsPaused() const { return causes_ != 0; }
  bool IsPausedBy(PauseCause cause) const { return (causes_ & Bit(cause)) != 0; }

  // True on pause, false on resume; never the same value twice in a row.
  Signal<bool> PauseChanged;

 private:
  static unsigned Bit(PauseCause cause) { return 1u << static_cast<unsigned>(cause); }

  unsigned causes_ = 0;
};

}  // namespace qf::platform
