#pragma once

#include "engine/draw/material.h"
#include "engine/draw/sorting.h"
#include "engine/scene/component.h"

namespace qf::inline engine {

class Painter;

/// Whatever paints a node, in the canvas or in the world. A node has at most one, in `Role::Visual`.
class Drawable : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  const Material& GetMaterial() const { return material_; }
  Material& GetMaterial() { return material_; }
  void SetMaterial(const Material& material) { material_ = material; }
  void SetGrey(float amount) { material_.grey = amount; }
  void SetFlash(float amount) { material_.flash = amount; }
  void SetDissolve(float amount) { material_.dissolve = amount; }

  const Sorting& GetSorting() const { return sorting_; }
  int SortingOrder() const { return sorting_.order; }
  void SetSortingOrder(int order) { sorting_.order = order; }
  void SetSortingLayer(std::string_view name) { sorting_.layer = SortingLayerByName(name); }

  /// Gives the painter its quads, in the node's own space.
  virtual void Draw(Painter& painter) const = 0;

 protected:
  void OnAttach() override { GetNode().SetRole(Role::Visual, this); }
  void Configure(const Attributes& attributes) override;

 private:
  Color color_;
  Material material_;
  Sorting sorting_;
};

}  // namespace qf::inline engine
