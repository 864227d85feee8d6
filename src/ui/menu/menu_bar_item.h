#pragma once

#include <string>

#include "engine/scene/component.h"
#include "ui/menu/scroll_screen_type.h"

namespace qf::ui {

// One page's item on the menu bar. Selected, its background grows and its icon swells.
class MenuBarItem : public Component {
 public:
  ScrollScreenType Page() const { return scrollScreenType_; }
  const std::string& PageClass() const { return pageClass_; }

  // Leaves it deselected.
  void Init(Action onTap);
  void Select(Action onDone = {});
  void Deselect(Action onDone = {});

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  void Animate(bool selected, Action onDone);
  void SetSelectText(bool selected);

  ScrollScreenType scrollScreenType_ = ScrollScreenType::HomeScreen;
  std::string pageClass_;
  Handle<Node> itemBg_;
  Handle<Node> icon_;
  Handle<Node> textSelect_;
  Handle<Node> textDeselect_;
  float panelScaleTime_ = 0.3f;
  float iconScaleValue_ = 0.85f;
};

}  // namespace qf::ui
