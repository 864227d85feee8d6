/*
 * Writes a price as text with two decimals.
 */
#include "platform/money.h"

#include <fmt/format.h>

#include <cstdlib>

namespace qf::platform {

std::string Money::ToString() const {
  // The sign stands apart because -5 / 100 is 0: -5 cents gives "-0.05".
  return fmt::format("{}{}.{:02}", cents < 0 ? "-" : "", std::abs(cents / 100), std::abs(cents % 100));
}

}  // namespace qf::platform
