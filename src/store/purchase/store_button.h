#pragma once

#include "engine/scene/component.h"
#include "services/analytics/iap_request.h"

namespace qf::inline engine {
class Button;
class Image;
class Text;
}  // namespace qf::inline engine

namespace qf::store {

// The button that buys a store product, from "Prefabs/UI/Shop/StoreButton". A drag on it scrolls the list behind it.
class StoreButton : public Component {
 public:
  // Spins until the price is known, then shows it; a tap starts the purchase.
  void Sell(const services::IAPRequest& request);
  // The same look, for an owner that starts the purchase itself.
  void ShowPrice(const std::string& productId, Action onTap);
  // A fixed caption such as "Owned". Without an action the button is grey and takes no taps.
  void ShowCaption(std::string_view caption, Action onTap = {});

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Task<> AwaitPrice(std::string productId, Action onTap);
  void SetLook(std::string_view caption, Action onTap);

  Handle<Button> button_;
  Handle<Image> face_;
  Handle<Text> label_;
  Handle<Node> loading_;
  std::string colour_ = "green";
  Action onTap_;
  TaskHandle priceWait_;
};

}  // namespace qf::store
