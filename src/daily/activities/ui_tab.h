#pragma once

#include "ui/elements/base_ui_element.h"

namespace qf::inline engine {
class Image;
}

namespace qf::daily {

// The button that selects a tab. Selected, it grows, takes its other picture and shows its "Highlight".
class UITabButton : public Component {
 public:
  void SetDisplaySelect(bool isSelect);
  void SetNotification(bool on) { notice_->SetActive(on); }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  std::string selectSprite_;
  std::string deselectSprite_;
  Handle<Image> panelImage_;
  Handle<Node> notice_;
  Handle<Node> hightlight_;
  float originPosX_ = 0;
  float offsetX_ = 0;  // how far it steps aside for the selected tab
};

// What one tab shows. Its node is inactive while it is hidden.
class UITab : public ui::BaseUIElement {
 public:
  // Sets the tab up, hidden, with the button that carries its badge.
  void InitTab(UITabButton& button);
  UITabButton& TabButton() const { return *button_; }
  // The popup has opened, on this tab or another.
  virtual void OnShowTab() {}

 protected:
  void OnHidden() override { SetActive(false); }
  void SetNotice(bool on) { button_->SetNotification(on); }

 private:
  Handle<UITabButton> button_;
};

}  // namespace qf::daily
