/*
 * Sets or clears one cause's bit, signalling only when the first arrives or the last leaves.
 */
#include "platform/lifecycle.h"

namespace qf::platform {

void Lifecycle::SetPaused(PauseCause cause, bool paused) {
  const bool wasPaused = IsPaused();
  causes_ = paused ? causes_ | Bit(cause) : causes_ & ~Bit(cause);
  if (IsPaused() != wasPaused) PauseChanged(IsPaused());
}

}  // namespace qf::platform
