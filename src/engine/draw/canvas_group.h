#pragma once

#include "engine/scene/component.h"

namespace qf::inline engine {

/// Fades, greys or locks a whole subtree of the canvas. Groups inside groups combine.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  float Grey() const { return grey_; }
  void SetGrey(float amount) { grey_ = amount; }

  /// When off, the controls inside still stop touches but do not answer them.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  /// When off, touches pass through the subtree.
  bool BlocksTouches() const { return blocksTouches_; }
  void SetBlocksTouches(bool blocks) { blocksTouches_ = blocks; }

 protected:
  void OnAttach() override { GetNode().SetRole(Role::Group, this); }
  void Configure(const Attributes& attributes) override;

 private:
  float alpha_ = 1;
  float grey_ = 0;
  bool interactable_ = true;
  bool blocksTouches_ = true;
};

}  // namespace qf::inline engine
