/*
 * Compares the current connectivity with the last one reported and announces each change through
 * Changed. Update drives it and does nothing until StartNotifier has taken the starting state as
 * the baseline.
 */
#include "platform/local/local_connectivity.h"

#include "platform/web.h"

namespace qf::platform {

void LocalConnectivity::StartNotifier() {
  started_ = true;
  reported_ = IsInternetActive();
}

void LocalConnectivity::Update(double dt) {
  if (!started_) return;

  // The wait restarts when a reply arrives, not when the request leaves, so probes never overlap.
  untilProbe_ -= dt;
  if (!probing_ && untilProbe_ <= 0 && !context_.settings.probeUrl.empty()) {
    probing_ = true;
    web_.Get(context_.settings.probeUrl, kProbeTimeLimit).Then([this](const WebResponse& response) {
      // Any result other than a connection error counts as an answer.
      probeAnswered_ = response.result != WebResult::ConnectionError;
      probing_ = false;
      untilProbe_ = kProbeInterval;
    });
  }

  if (IsInternetActive() != reported_) {
    reported_ = !reported_;
    Changed(reported_);
  }
}

}  // namespace qf::platform
