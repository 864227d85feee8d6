#pragma once

namespace qf::inline foundation {

// The connectivity watcher, as the trusted clock and the loading sequence need it.
class NetworkStatus {
 public:
  virtual bool IsConnected() const = 0;
  // Reports the present state as if it had just changed.
  virtual void CheckCurrentNetworkStatus() = 0;

 protected:
  ~NetworkStatus() = default;
};

}  // namespace qf::inline foundation
