/*
 * Turns a settings problem, given as text, into a yes or no, and tests reward lists.
 */
#include "daily/config_check.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "foundation/records/item_so.h"

namespace qf::daily {

bool ConfigCheck::Passes(std::string_view problem) const {
  // An empty problem is stored too, so the same one is logged again if it comes back.
  const bool isNew = std::exchange(reported_, problem) != problem;
  if (isNew && !problem.empty()) log::Error("{} is inactive: {}", feature_, problem);
  return problem.empty();
}

bool IsGrantable(std::span<const Item> rewards) {
  return !rewards.empty() && std::ranges::all_of(rewards, [](Item item) {
    return item.Amount >= 0 && ItemSO::Shared().GetReference(item.Type);
  });
}

}  // namespace qf::daily
