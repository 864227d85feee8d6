#pragma once

#include <array>
#include <cstddef>

namespace qf::platform {

enum class Service { Network, Time, Remote, Backend, Store, Ads, AppServices, Analytics, Reminder, Review, Share };

enum class ServiceMode {
  Ok,
  Fail,
  Cancel,  // the store only: the purchase sheet cancels by itself
  Buy,     // the store only: it confirms by itself
};

// How each local service is told to behave, by tests and by the driver.
class Faults {
 public:
  void Set(Service service, ServiceMode mode) { modes_[static_cast<std::size_t>(service)] = mode; }
  ServiceMode Mode(Service service) const { return modes_[static_cast<std::size_t>(service)]; }
  bool Fails(Service service) const { return Mode(service) == ServiceMode::Fail; }
  // For a service that stands for a server, and so fails with the network too.
  bool Unreachable(Service service) const { return Fails(service) || Fails(Service::Network); }

 private:
  std::array<ServiceMode, static_cast<std::size_t>(Service::Share) + 1> modes_{};
};

}  // namespace qf::platform
