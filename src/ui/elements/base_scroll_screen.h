#pragma once

#include "ui/counters/ui_quantity.h"
#include "ui/elements/base_ui_element.h"
#include "ui/menu/scroll_screen_type.h"
#include "ui/menu/shop_page.h"

namespace qf::ui {

// Where the menu pages report what the player opens.
class NavigationReporter {
 public:
  virtual void LogNavigationEvent(std::string_view name) = 0;

 protected:
  ~NavigationReporter() = default;
};

// One of the three menu pages. It runs whichever of "HudTop", "CoinCounter", "GoldCounter", "SilverCounter" and
// "Settings" its template has. Overrides of `Configure`, `OnInit` and `RegisterButtons` call the ones here.
class BaseScrollScreen : public BaseUIElement {
 public:
  ScrollScreenType GetScrollScreenType() const { return scrollScreenType_; }
  // The room that the top bar takes below the top edge.
  float HudTopHeight() const;

  // On the page being left, when a swipe starts.
  virtual void OnSwitchScreen() {}
  // On the page being swiped to.
  virtual void OnBeforeShowScreen() { UpdateCoin(); }
  // Visible but not touchable, while the pages slide.
  virtual void ShowCanvas();

 protected:
  void Configure(const Attributes& attributes) override;
  void OnInit() override;
  void RegisterButtons() override;

  // Makes the counters lead to the shop.
  virtual void InitTopBarButton();
  virtual void HandleGoldQuantity() { OpenShop(PackageTarget::Gold); }
  virtual void HandleSilverQuantity() { OpenShop(PackageTarget::Silver); }
  virtual void HandleCoinQuantity() { OpenShop(PackageTarget::Bundles); }

  void UpdateCoin();
  // Null for a currency that the page does not show.
  UIQuantity* CounterOf(ItemType type) const;

 private:
  void HandleSettingsButton();

  ScrollScreenType scrollScreenType_ = ScrollScreenType::HomeScreen;
  Handle<UIQuantity> goldQuantity_;
  Handle<UIQuantity> silverQuantity_;
  Handle<UIQuantity> coinQuantity_;
  Handle<Node> hudTop_;
  float hudTopDefaultPosition_ = 50;
};

}  // namespace qf::ui
