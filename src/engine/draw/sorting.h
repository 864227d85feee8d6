#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace qf::inline engine {

/// A place in the world's drawing order: by layer, then by order, then in tree order. The canvas has no use for it.
struct Sorting {
  int layer = 0;  // Counted from "Default".
  int order = 0;

  void Read(const Attributes& attributes);
};

/// The layers are listed in Config/Drawing.xml. An unknown name is logged and gives the default layer.
int SortingLayerByName(std::string_view name);

/// Draws its subtree as one thing: what is inside is sorted only against itself.
class SortingGroup : public Component {
 public:
  const Sorting& GetSorting() const { return sorting_; }
  int SortingOrder() const { return sorting_.order; }
  void SetSortingOrder(int order) { sorting_.order = order; }
  void SetSortingLayer(std::string_view name) { sorting_.layer = SortingLayerByName(name); }

 protected:
  void OnAttach() override { GetNode().SetRole(Role::Sorting, this); }
  void Configure(const Attributes& attributes) override { sorting_.Read(attributes); }

 private:
  Sorting sorting_;
};

}  // namespace qf::inline engine
