#pragma once

#include <vector>

#include "engine/draw/canvas_group.h"
#include "ui/menu/menu_bar_item.h"

namespace qf::ui {

// The bar under the menu pages, with one item for each. It reaches down behind the banner advert and the system bar.
class MenuBar : public Component {
 public:
  static constexpr float kInitialHeight = 222;

  void Show();
  void Hide();
  // The same with a fade.
  void OnShow() { Fade(true); }
  void OnHide() { Fade(false); }

  // True, and no change, when that page's item is the current one already.
  bool Select(ScrollScreenType type);
  MenuBarItem* CurrentItem() const { return currentItem_; }
  float Height() const { return GetNode().Size().y; }

 protected:
  void Configure(const Attributes& attributes) override;
  void Start() override;

 private:
  void SetHeight(float bannerHeight);
  void RaiseItems();
  void Fade(bool show);
  void OnItemTapped(const MenuBarItem& item);

  Handle<CanvasGroup> canvasGroup_;
  Handle<Node> itemHolder_;
  Handle<Node> profileNotice_;
  std::vector<Handle<MenuBarItem>> items_;
  Handle<MenuBarItem> currentItem_;
};

}  // namespace qf::ui
