#pragma once

#include <span>
#include <vector>

#include "ui/rewards/item_ui.h"

namespace qf::ui {

// Shows a list of items as children of its node, in as many copies of the first `ItemUI` there as it takes.
class RewardList : public Component {
 public:
  void SetItems(std::span<const Item> items, TimeFormat format = TimeFormat::Seconds);
  // The cells in use, in the order of the items.
  std::span<const Handle<ItemUI>> Cells() const { return std::span(cells_).first(used_); }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  std::vector<Handle<ItemUI>> cells_;
  std::size_t used_ = 0;
};

}  // namespace qf::ui
