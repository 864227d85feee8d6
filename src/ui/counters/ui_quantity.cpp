/*
 * Ties a counter's text to the player's amount of an item. Inventory events and landing flights
 * both go through `refresh`, which counts to `ShownAmount` while the counter is active and writes
 * it directly otherwise. `content_` holds the target and not the number on screen, so a new count
 * starts where the last one was meant to end.
 */
#include "ui/counters/ui_quantity.h"

#include <charconv>

#include "engine/canvas/button.h"
#include "foundation/bus/event_bus.h"
#include "foundation/text/amount_text.h"
#include "ui/counters/amounts_in_flight.h"

namespace qf::ui {
namespace {

int ParseOrZero(std::string_view text) {
  int value = 0;
  // The whole text must be a number: "12K" parses as 12 but stops before the K, so it gives 0, as
  // does "1,250".
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

}  // namespace

QF_COMPONENT(UIQuantity);

void UIQuantity::Configure(const Attributes& attributes) {
  UIIcon::Configure(attributes);
  counter_ = Child<NumberCounter>("Amount");
}

void UIQuantity::Start() {
  if (Node* plus = FindChild("Plus")) plus->SetActive(GetButton() && GetButton()->IsInteractable());
}

Button* UIQuantity::GetButton() const { return GetNode().Get<Button>(); }

void UIQuantity::SetText(std::string text) {
  content_ = std::move(text);
  counter_->SetText(content_);
}

void UIQuantity::Count(int startValue, int endValue, CounterTextType type, Action onDone) {
  // Set before the count runs: if 0 to 100 is cut short by a count to 150, that one starts at 100.
  content_ = std::to_string(endValue);
  counter_->Count(startValue, endValue, type, std::move(onDone));
}

void UIQuantity::Count(int targetValue, CounterTextType type, Action onDone) {
  const int startValue = ParseOrZero(content_);
  // From "12K" to 0 there is no step to take, yet the text must change.
  if (startValue == targetValue && content_ != std::to_string(targetValue)) SetText(std::to_string(targetValue));
  Count(startValue, targetValue, type, std::move(onDone));
}

void UIQuantity::Follow(ItemType type) {
  followed_ = type;
  UpdateItemAmount(type, *this);
  const auto refresh = [this, type](ItemType changed) {
    // `UpdateItemData` skips an inactive counter, so its text is written here and is right when it
    // shows again.
    if (changed == type && !IsActiveAndEnabled()) UpdateItemAmount(type, *this);
    UpdateItemData(type, *this, changed);
  };
  // Following again replaces the earlier handler, which would otherwise keep writing the former
  // type.
  Unlisten<ListenType::UpdateItemData>(this);
  Listen<ListenType::UpdateItemData>(this, refresh);
  if (AmountsInFlight* inFlight = AmountsInFlight::Find()) {
    inFlight->Changed.Disconnect(this);
    // The grant that a flight starts for came in the same frame: the held amount shows before anything is drawn.
    inFlight->Changed.Connect(this, [this, type, refresh](ItemType changed, bool isLanding) {
      if (changed != type) return;
      isLanding ? refresh(changed) : UpdateItemAmount(type, *this);
    });
  }
}

void UpdateItemAmount(ItemType type, UIQuantity& counter) { counter.SetText(ToCurrencyString(ShownAmount(type))); }

void UpdateItemData(ItemType type, UIQuantity& counter, ItemType changed) {
  if (changed != type || !counter.IsActiveAndEnabled()) return;
  const int amount = ShownAmount(type);
  // 9999 is still counted to; 10000 is written at once.
  if (amount > kLargestCountedAmount) {
    UpdateItemAmount(type, counter);
  } else {
    counter.Count(amount);
  }
}

}  // namespace qf::ui
