/*
 * Fills the cells of a gift box's bubble with rewards and plays the pop-up animation when the box
 * is tapped. Configure collects the cells and Init connects the tap and hands each item to the
 * virtual InitItemUI, which the second class overrides to choose a time format by item type.
 */
#include "ui/rewards/ui_gift_box.h"

#include <boost/describe/enum_from_string.hpp>

#include "engine/canvas/button.h"
#include "engine/tween/animator.h"
#include "ui/buttons/feedback.h"

namespace qf::ui {
namespace {

// The word has to match an enumerator's name, as "Minutes" does; any other is reported through
// Fail.
template <class Enum>
Enum ReadEnum(const Attributes& attributes, std::string_view name) {
  const std::string word = attributes.Required(name);
  Enum value{};
  if (!boost::describe::enum_from_string(word.c_str(), value)) attributes.Fail("unknown value " + word);
  return value;
}

}  // namespace

QF_COMPONENT(UIGiftBox);
QF_COMPONENT(UIGiftBoxTimeSettings);

void UIGiftBox::Configure(const Attributes& attributes) {
  attributes.Read("giftIndex", giftIndex_);
  attributes.Read("canShowGift", canShowGift_);
  anim_ = Sibling<Animator>();
  const Handle<Node> bubble = Child("Bubble");
  // Scaled to nothing, so the bubble is out of sight until "Show" plays.
  bubble->SetScale(0);
  itemUIs_ = bubble->GetAllInChildren<ItemUI>();
}

void UIGiftBox::Init(std::span<const Item> rewardItems) {
  Signal<>& clicked = Sibling<Button>()->Clicked;
  // Init may run again with new rewards; without this, one tap would be handled once for each
  // call.
  clicked.Disconnect(this);
  clicked.Connect(this, &UIGiftBox::HandleGiftButton);
  for (std::size_t i = 0; i < itemUIs_.size(); ++i) {
    // Two items in four cells leave the last two switched off.
    itemUIs_[i]->SetActive(i < rewardItems.size());
    if (i < rewardItems.size()) InitItemUI(rewardItems[i], *itemUIs_[i]);
  }
}

void UIGiftBox::HandleGiftButton() {
  UIButtonHapticFeedback();
  PlayAnimationShowGift();
}

void UIGiftBox::PlayAnimationShowGift() { anim_->Play("Show"); }

void UIGiftBoxTimeSettings::Configure(const Attributes& attributes) {
  UIGiftBox::Configure(attributes);
  for (const Attributes* row : attributes.Data("time")) {
    itemTimeSettings_.push_back({ReadEnum<ItemType>(*row, "item"), ReadEnum<TimeFormat>(*row, "format")});
  }
}

void UIGiftBoxTimeSettings::InitItemUI(Item item, ItemUI& cell) {
  // An item type without a row falls back to seconds.
  const auto* settings = FindRow(itemTimeSettings_, &ItemTimeSettings::Type, item.Type);
  cell.SetItem(item, settings ? settings->Format : TimeFormat::Seconds);
}

}  // namespace qf::ui
