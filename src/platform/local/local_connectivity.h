/*
 * Declares a connectivity service that combines the simulated network fault with the outcome of
 * the latest probe.
 */
#pragma once

#include "platform/connectivity.h"
#include "platform/local/local_context.h"

namespace qf::platform {

// Online, unless a probe address is set and does not answer.
class LocalConnectivity final : public Connectivity {
 public:
  static constexpr double kProbeInterval = 5;
  static constexpr double kProbeTimeLimit = 4;

  LocalConnectivity(const LocalContext& context, Web& web) : context_(context), web_(web) {}

  void StartNotifier() override;
  bool IsInternetActive() const override { return IsReachable() && probeAnswered_; }
  // Ignores the probe, so the device can be reachable while IsInternetActive is false.
  bool IsReachable() const override { return !context_.faults.Fails(Service::Network); }

  void Update(double dt);

 private:
  const LocalContext& context_;
  Web& web_;
  bool started_ = false;
  bool reported_ = true;
  // Starts true, so without a probe only the network fault decides.
  bool probeAnswered_ = true;
  bool probing_ = false;
  // Zero makes the first Update after the start probe at once.
  double untilProbe_ = 0;
};

}  // namespace qf::platform
