/*
 * Shows one item of the menu bar as selected or not, by scaling its background and icon and
 * swapping two labels. `Init` sets the unselected look at once, and `Select` and `Deselect` then
 * animate between the two states.
 */
#include "ui/menu/menu_bar_item.h"

#include "engine/canvas/button.h"
#include "engine/tween/tween.h"

namespace qf::ui {

QF_COMPONENT(MenuBarItem);

void MenuBarItem::Configure(const Attributes& attributes) {
  scrollScreenType_ = ReadScrollScreenType(attributes);
  // Required, because a tap on the item opens the page of this class.
  pageClass_ = attributes.Required("opens");
  attributes.Read("panelScaleTime", panelScaleTime_);
  attributes.Read("iconScaleValue", iconScaleValue_);
  itemBg_ = Child("Background");
  icon_ = Child("Icon");
  textSelect_ = Child("TextSelect");
  textDeselect_ = Child("TextDeselect");
}

void MenuBarItem::Init(Action onTap) {
  Sibling<Button>()->Clicked.Connect(this, std::move(onTap));
  itemBg_->SetScale(0);
  icon_->SetScale(iconScaleValue_);
  SetSelectText(false);
}

void MenuBarItem::Select(Action onDone) { Animate(true, std::move(onDone)); }

void MenuBarItem::Deselect(Action onDone) { Animate(false, std::move(onDone)); }

void MenuBarItem::Animate(bool selected, Action onDone) {
  SetSelectText(selected);
  // A quick change of selection drops the running sequence, so that two of them never pull the
  // same scales in opposite directions.
  tween::Kill(this);
  // Background and icon scale side by side, so `onDone` comes once, after a single
  // `panelScaleTime_`.
  tween::Sequence(this)
      .Append(tween::Scale(itemBg_, selected ? 1 : 0, panelScaleTime_).Ease(selected ? Ease::OutBack : Ease::OutQuad))
      .Join(tween::Scale(icon_, selected ? 1 : iconScaleValue_, panelScaleTime_))
      .OnComplete(std::move(onDone));
}

void MenuBarItem::SetSelectText(bool selected) {
  textSelect_->SetActive(selected);
  textDeselect_->SetActive(!selected);
}

}  // namespace qf::ui
