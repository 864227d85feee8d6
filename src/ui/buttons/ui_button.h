#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace qf::inline engine {
class Image;
class Text;
}  // namespace qf::inline engine

namespace qf::ui {

inline constexpr Color kButtonDisableColor = Color::Rgb(0xC8C8C8, 128.0f / 255);

// The game's button: it clicks on a release inside, then ignores taps for a second, and is grey while it is not
// interactable. A drag that starts on it does not scroll the list behind it.
class UIButton : public Component, public PressHandler, public DragHandler {
 public:
  static constexpr double kLockTime = 1;

  Signal<> OnClicked;
  void RemoveAllListeners() { OnClicked.Clear(); }

  bool IsInteractable() const { return isInteractable_; }
  void SetInteractable(bool interactable);
  bool IsLocked() const;

  // The caption is the child "Label", or else the first text.
  void SetText(std::string_view text);
  void SetColorText(Color color);
  // Repaints a kit button and its caption in another of the kit's colours, such as "green".
  void SetKitColour(std::string_view colour);

  bool IsClickable() const override { return isInteractable_; }
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  std::vector<Handle<Image>> images_;
  Handle<Text> text_;
  Color disableColor_ = kButtonDisableColor;
  Color activeColor_;
  bool isInteractable_ = true;
  double lockedUntil_ = 0;
};

// The button of a shop cell.
class ShopUIItemButton : public UIButton {
 public:
  Handle<Text> priceText;

 protected:
  void Configure(const Attributes& attributes) override;
};

// Whether a press ends over this node, and may count as a click.
bool IsReleasedOn(const Node& node, const PointerEvent& event);

}  // namespace qf::ui
