#pragma once

#include <cstdint>
#include <string>

namespace qf::platform {

// An exact price, in hundredths of its currency.
struct Money {
  double ToDouble() const { return static_cast<double>(cents) / 100; }
  // "4.99"
  std::string ToString() const;
  bool operator==(const Money&) const = default;

  std::int64_t cents = 0;
};

}  // namespace qf::platform
