#pragma once

#include <string>

#include "engine/task/task.h"

namespace qf::daily {

// What a buy button shows for a product that the store does not sell.
inline constexpr char kNoPrice[] = "---";

// The product's localised price once the store has answered; empty when it has none.
Task<std::string> LookUpPrice(std::string productId);

}  // namespace qf::daily
