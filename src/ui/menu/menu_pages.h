#pragma once

#include <any>
#include <vector>

#include "engine/tween/ease.h"
#include "ui/elements/base_scroll_screen.h"

namespace qf::ui {

class MenuBar;

// The menu pages, side by side one canvas width apart, and the swipe between them. Reached through the UI manager.
class MenuPages : public Component {
 public:
  void Spawn(ScrollScreenType defaultType);
  // A swipe that is still running is dropped, with its `onEndScroll`.
  void SwipeTo(std::string_view name, std::any data, bool highlightTab, Action onEndScroll);
  void ShowAll();
  void HideAll();

  BaseScrollScreen* FindPage(std::string_view name) const;
  // The target of the last swipe.
  BaseScrollScreen* Current() const { return current_; }
  MenuBar& Bar() const { return *menuBar_; }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  float PlaceOf(const BaseScrollScreen& page, ScrollScreenType inView) const;
  void Arrive(BaseScrollScreen& target, const std::any& data);

  std::vector<Handle<BaseScrollScreen>> pages_;
  Handle<BaseScrollScreen> current_;
  Handle<MenuBar> menuBar_;
  float swipeSpeed_ = 0.35f;  // seconds
  Ease swipeEase_ = Ease::OutCubic;
};

}  // namespace qf::ui
