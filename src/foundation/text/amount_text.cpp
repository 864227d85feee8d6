/*
 * Shortens amounts by integer division, which rounds down: 19,999 gives 19K and 1,999,999 gives
 * 1M. Smaller amounts, negative ones included, keep all their digits.
 */
#include "foundation/text/amount_text.h"

namespace qf::inline foundation {

std::string ToCurrencyString(int number) {
  constexpr int kThousand = 1'000;
  constexpr int kMillion = 1'000'000;
  constexpr int kFirstShortened = 10'000;
  if (number >= kMillion) return std::to_string(number / kMillion) + "M";
  if (number >= kFirstShortened) return std::to_string(number / kThousand) + "K";
  return std::to_string(number);
}

}  // namespace qf::inline foundation
