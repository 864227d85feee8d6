#pragma once

#include <span>
#include <string_view>

#include "foundation/records/item.h"

namespace qf::daily {

// Remote configuration can break a feature's settings, or mend them, at any time, so they are judged at every use.
// This keeps the log to one line for each new problem.
class ConfigCheck {
 public:
  explicit ConfigCheck(std::string_view feature) : feature_(feature) {}

  // `problem` is a literal, and empty when there is none.
  bool Passes(std::string_view problem) const;

 private:
  std::string_view feature_;
  mutable std::string_view reported_;
};

// At least one line, all of known kinds and none negative.
bool IsGrantable(std::span<const Item> rewards);

}  // namespace qf::daily
