#pragma once

#include <string>

namespace qf::inline foundation {

// An amount short enough for a currency counter: 9999, 10K, 999K, 1M.
std::string ToCurrencyString(int number);

}  // namespace qf::inline foundation
