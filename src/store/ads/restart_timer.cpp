/*
 * A reset starts the count, and reaching the limit stops it with the total left in place.
 */
#include "store/ads/restart_timer.h"

#include "store/ads/ads_config.h"

namespace qf::store {

QF_COMPONENT(RestartTimer);

void RestartTimer::ResetTimer() {
  count_ = true;
  time_ = 0;
}

void RestartTimer::Update() {
  if (!count_) return;
  time_ += Time::Delta();
  count_ = time_ < AdsConfig::Shared().TimeShowAdReplay;
}

}  // namespace qf::store
