/*
 * Implements a button that answers a release over itself, then ignores taps for a short while.
 * Configure gathers the images, caption and colours that SetInteractable later repaints, and
 * OnPointerUp checks the state, the lock and the release point before it raises OnClicked.
 */
#include "ui/buttons/ui_button.h"

#include "engine/draw/canvas_group.h"
#include "engine/draw/image.h"
#include "engine/input/hit_test.h"
#include "engine/text/text.h"
#include "ui/buttons/animate_button.h"

namespace qf::ui {

QF_COMPONENT(UIButton);
QF_COMPONENT(ShopUIItemButton);

bool IsReleasedOn(const Node& node, const PointerEvent& event) {
  // A finger that slides off before lifting does not click, nor does one inside a group that bars
  // interaction.
  return !event.cancelled && event.hit && event.hit->IsInside(node) && GroupsAllowInteraction(node);
}

void UIButton::Configure(const Attributes& attributes) {
  if (auto* face = GetNode().Get<Image>()) {
    images_.emplace_back(face);
    // The face's own colour is the default for the active state; the activeColor attribute read
    // below can replace it.
    activeColor_ = face->GetColor();
  }
  for (const std::string& name : attributes.Words("images")) images_.push_back(Child<Image>(name));
  text_ = FindChild<Text>("Label");
  if (!text_) text_ = GetNode().GetInChildren<Text>();
  attributes.Read("disableColor", disableColor_);
  attributes.Read("activeColor", activeColor_);
  // Must stay last, since it paints the images with the colours read above.
  SetInteractable(attributes.Bool("interactable", true));
}

void UIButton::SetInteractable(bool interactable) {
  // The group drains the colour from the caption and the icon as well.
  if (interactable != isInteractable_) GetNode().GetOrAdd<CanvasGroup>().SetGrey(interactable ? 0 : 1);
  isInteractable_ = interactable;
  for (const Handle<Image>& image : images_) image->SetColor(interactable ? activeColor_ : disableColor_);
  // Disabling the animation also lets go of a button that is being held.
  if (auto* animation = GetNode().Get<AnimateButton>()) animation->SetEnabled(interactable);
}

bool UIButton::IsLocked() const { return Time::UnscaledNow() < lockedUntil_; }

void UIButton::SetText(std::string_view text) {
  if (text_) text_->SetText(text);
}

void UIButton::SetColorText(Color color) {
  if (text_) text_->SetColor(color);
}

void UIButton::SetKitColour(std::string_view colour) {
  if (auto* face = GetNode().Get<Image>()) {
    const std::string_view name = face->GetSprite().Name();
    // Replaces what follows the last underscore: button_big_green with red becomes button_big_red.
    // A name without an underscore is replaced whole.
    face->SetSprite(std::string(name.substr(0, name.rfind('_') + 1)).append(colour));
  }
  if (text_) text_->SetStyle(colour);
}

void UIButton::OnPointerUp(const PointerEvent& event) {
  if (!isInteractable_ || IsLocked() || !IsReleasedOn(GetNode(), event)) return;
  OnClicked();
  // The lock starts after the handlers have run, and only if they left the button active; one that
  // closed its own popup is not locked when shown again.
  if (IsActiveAndEnabled()) lockedUntil_ = Time::UnscaledNow() + kLockTime - Delay::kTolerance;
}

void ShopUIItemButton::Configure(const Attributes& attributes) {
  UIButton::Configure(attributes);
  // The template may name the node that shows the price; otherwise it is the Label.
  priceText = Child<Text>(attributes.String("priceText", "Label"));
}

}  // namespace qf::ui
