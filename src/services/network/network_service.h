#pragma once

#include "foundation/scope/singleton_behaviour.h"
#include "foundation/startup/network_status.h"

namespace qf::services {

// Follows the internet connection: broadcasts each change, and keeps the no-internet popup up while it is gone.
class ZKNetworkService : public SingletonBehaviour<ZKNetworkService>, public NetworkStatus {
 public:
  // For those who may ask before the scene is there.
  static bool IsOnline();

  bool IsConnected() const override { return IsOnline(); }
  void CheckCurrentNetworkStatus() override { HandleChange(IsConnected()); }

 protected:
  void Awake() override;

 private:
  void HandleChange(bool active);
};

}  // namespace qf::services
