#pragma once

#include <optional>
#include <string>

#include "foundation/records/item.h"
#include "ui/counters/number_counter.h"
#include "ui/counters/ui_icon.h"

namespace qf::inline engine {
class Button;
}

namespace qf::ui {

// Larger amounts are written short (12K) and not counted to.
inline constexpr int kLargestCountedAmount = 9999;

// A currency counter: an icon that rewards can fly to, an "Amount" that counts, and a "Plus" while it can be tapped.
class UIQuantity : public UIIcon {
 public:
  // Stops a running count.
  void SetText(std::string text);
  // The text last set, or the number last counted to.
  const std::string& Content() const { return content_; }

  void Count(int startValue, int endValue, CounterTextType type = CounterTextType::Integer, Action onDone = {});
  // From the content, or from 0 when that is not a plain number.
  void Count(int targetValue, CounterTextType type = CounterTextType::Integer, Action onDone = {});

  // Shows the player's amount of an item from now on, for a holder with no wishes about when it changes. What is
  // still flying to the counters arrives as it lands.
  void Follow(ItemType type);
  bool IsCounting() const { return counter_->IsCounting(); }
  // The kind that it follows, if any.
  std::optional<ItemType> Followed() const { return followed_; }

  // Null when the template has none.
  Button* GetButton() const;

 protected:
  void Configure(const Attributes& attributes) override;
  void Start() override;

 private:
  Handle<NumberCounter> counter_;
  std::string content_;
  std::optional<ItemType> followed_;
};

// Writes the player's amount of an item, less what is still flying to it.
void UpdateItemAmount(ItemType type, UIQuantity& counter);
// The answer to `ListenType::UpdateItemData`: counts to the new amount when `changed` is the counter's type.
void UpdateItemData(ItemType type, UIQuantity& counter, ItemType changed);

}  // namespace qf::ui
