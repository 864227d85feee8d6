/*
 * Runs the top bar that the menu pages share: currency counters, a settings button and the bar's
 * distance from the top edge. Every part is optional, so each lookup may give null and is checked
 * before use. `Configure` finds the parts, and `OnInit` then ties the counters to their currencies
 * and places the bar.
 */
#include "ui/elements/base_scroll_screen.h"

#include "engine/canvas/button.h"
#include "foundation/scope/container.h"
#include "ui/ui_manager.h"

namespace qf::screens {
class SettingsHomePopup;
}

namespace qf::ui {
namespace {
// The top bar has this much empty room above its counters, which may lie under a notch.
constexpr float kHudTopMargin = 30;
}  // namespace

QF_COMPONENT(BaseScrollScreen);

void BaseScrollScreen::Configure(const Attributes& attributes) {
  scrollScreenType_ = ReadScrollScreenType(attributes);
  attributes.Read("hudTopDefaultPosition", hudTopDefaultPosition_);
  hudTop_ = FindChild("HudTop");
  goldQuantity_ = FindChild<UIQuantity>("GoldCounter");
  silverQuantity_ = FindChild<UIQuantity>("SilverCounter");
  coinQuantity_ = FindChild<UIQuantity>("CoinCounter");
}

void BaseScrollScreen::OnInit() {
  for (const ItemType type : {ItemType::Coin, ItemType::Gold, ItemType::Silver}) {
    if (UIQuantity* counter = CounterOf(type)) counter->Follow(type);
  }
  const float inset = std::max(hudTopDefaultPosition_, ZKGameView::SafeArea().OffsetFromTop);
  // The empty margin may slide off the top. With the default of 50 and no notch, y is 30 - 50 =
  // -20; a notch of 80 gives -50.
  if (hudTop_) hudTop_->SetAnchoredPosition({0, kHudTopMargin - inset});
}

void BaseScrollScreen::RegisterButtons() {
  if (FindChild("Settings")) BindButton("Settings", &BaseScrollScreen::HandleSettingsButton);
}

// The anchored y is negative when the bar hangs below the edge, so subtracting it adds that gap: a
// bar 120 high at y -20 takes 140.
float BaseScrollScreen::HudTopHeight() const { return hudTop_ ? hudTop_->Size().y - hudTop_->AnchoredPosition().y : 0; }

void BaseScrollScreen::ShowCanvas() {
  Group().SetAlpha(1);
  Group().SetBlocksTouches(false);
}

// `OnInit` does not call this, so the counters lead to the shop only on a page that does.
void BaseScrollScreen::InitTopBarButton() {
  const auto bind = [this](UIQuantity* counter, void (BaseScrollScreen::*handler)()) {
    if (!counter || !counter->GetButton()) return;
    // The handlers are virtual, and a call through the member pointer still reaches a page's
    // override.
    ui::BindButton(*this, *counter->GetButton(), [this, handler] { (this->*handler)(); });
  };
  bind(goldQuantity_, &BaseScrollScreen::HandleGoldQuantity);
  bind(silverQuantity_, &BaseScrollScreen::HandleSilverQuantity);
  bind(coinQuantity_, &BaseScrollScreen::HandleCoinQuantity);
}

UIQuantity* BaseScrollScreen::CounterOf(ItemType type) const {
  switch (type) {
    case ItemType::Coin: return coinQuantity_;
    case ItemType::Gold: return goldQuantity_;
    case ItemType::Silver: return silverQuantity_;
    default: return nullptr;
  }
}

// Refreshes all three currencies, not just coins.
void BaseScrollScreen::UpdateCoin() {
  for (const ItemType type : {ItemType::Coin, ItemType::Gold, ItemType::Silver}) {
    if (UIQuantity* counter = CounterOf(type)) UpdateItemAmount(type, *counter);
  }
}

void BaseScrollScreen::HandleSettingsButton() {
  ShowPopup<screens::SettingsHomePopup>();
  if (auto* reporter = Find<NavigationReporter>()) reporter->LogNavigationEvent("game_nav_click_setting");
}

}  // namespace qf::ui
