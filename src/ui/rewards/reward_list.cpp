/*
 * Fits a row of cells to a list of items, copying the first cell until there are enough and
 * switching off the surplus.
 */
#include "ui/rewards/reward_list.h"

#include "engine/scene/template.h"

namespace qf::ui {

QF_COMPONENT(RewardList);

void RewardList::Configure(const Attributes& attributes) {
  cells_ = GetNode().GetAllInChildren<ItemUI>();
  if (cells_.empty()) attributes.Fail("a RewardList needs a cell to copy");
  SetItems({});
}

void RewardList::SetItems(std::span<const Item> items, TimeFormat format) {
  // Cells are kept for reuse: five items and then two leave three inactive.
  while (cells_.size() < items.size()) {
    const Node& first = cells_.front()->GetNode();
    ItemUI* copy = Duplicate<ItemUI>(first, *first.Parent());
    if (!copy) break;
    cells_.emplace_back(copy);
  }
  // Falls short of the item count if a copy failed.
  used_ = std::min(items.size(), cells_.size());
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    cells_[i]->SetActive(i < used_);
    if (i < used_) cells_[i]->SetItem(items[i], format);
  }
}

}  // namespace qf::ui
