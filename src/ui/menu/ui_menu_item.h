#pragma once

#include "engine/canvas/button.h"
#include "foundation/scope/oru_behaviour.h"
#include "ui/buttons/ui_button.h"

namespace qf::ui {

// A button with a red-dot badge, the child "Notice".
template <class ButtonType, Signal<> ButtonType::*kClicked>
class BadgedButton : public OruBehaviour {
 public:
  void AddListener(const Object* owner, Action call) { (*button_.*kClicked).Connect(owner, std::move(call)); }
  void RemoveListener(const Object* owner) { (*button_.*kClicked).Disconnect(owner); }
  void RemoveAllListeners() { (*button_.*kClicked).Clear(); }
  void ShowNotice(bool show) { notice_->SetActive(show); }

 protected:
  void Configure(const Attributes& attributes) override {
    button_ = GetNode().template GetInChildren<ButtonType>();
    if (!button_) attributes.Fail("a menu item needs a button");
    notice_ = Child("Notice");
  }

 private:
  Handle<ButtonType> button_;
  Handle<Node> notice_;
};

// A feature's button on the home page. The feature derives from this to say when it is there, when its badge is on
// and what a tap opens; the page calls these on every one in its template, active or not.
class UIMenuItem : public BadgedButton<UIButton, &UIButton::OnClicked> {
 public:
  // Once, before the first `UpdateUI`: the place to listen to events.
  virtual void OnPageInit() {}
  // When the page is made, when the remote configuration is final, and as every swipe to the page starts.
  virtual void UpdateUI() {}
  virtual void OnPageShown() {}
  virtual void OnPageHidden() {}

 protected:
  void Configure(const Attributes& attributes) override;
  // After the button's sound and pulse.
  virtual void OnClickButton() {}

  void SetLabel(std::string_view label);

 private:
  Handle<Text> text_;
};

class UIMenuItemAlt : public BadgedButton<Button, &Button::Clicked> {};

}  // namespace qf::ui
