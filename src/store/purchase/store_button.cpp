/*
 * Switches a buy button between a spinner, a price and a fixed caption. Both the price and the
 * caption end in `SetLook`, where the presence of an action decides colour and taps together.
 * `ShowCaption` cancels a price wait that is still running, so a late price cannot overwrite a
 * newer look.
 */
#include "store/purchase/store_button.h"

#include "engine/canvas/button.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "store/purchase/iap_handle.h"
#include "store/purchase/iap_manager.h"
#include "ui/buttons/bind_button.h"

namespace qf::store {
namespace {

constexpr char kNoPrice[] = "---";

}  // namespace

QF_COMPONENT(StoreButton);

void StoreButton::Configure(const Attributes& attributes) {
  attributes.Read("liveColour", colour_);
  button_ = Sibling<Button>();
  face_ = Sibling<Image>();
  label_ = Child<Text>("Label");
  loading_ = Child("Loading");
  ui::BindButton(*this, GetNode(), [this] {
    if (const Action onTap = onTap_) onTap();  // A copy, since it may replace itself.
  });
}

void StoreButton::Sell(const services::IAPRequest& request) {
  ShowPrice(request.ProductId, [request] { IAPManager::Instance()->OnPurchaseClicked(request); });
}

void StoreButton::ShowPrice(const std::string& productId, Action onTap) {
  // Cancels an earlier wait and takes the action away. It has to come before the spinner is
  // switched on, because `SetLook` switches it off.
  ShowCaption({});
  loading_->SetActive(true);
  priceWait_ = Run(AwaitPrice(productId, std::move(onTap)));
}

void StoreButton::ShowCaption(std::string_view caption, Action onTap) {
  priceWait_.Cancel();
  SetLook(caption, std::move(onTap));
}

Task<> StoreButton::AwaitPrice(std::string productId, Action onTap) {
  co_await IAPHandle::WhenPriced();
  const std::optional<std::string> price = IAPManager::Instance()->GetPrice(productId);
  // A product without a price gets no action either, so it reads "---" in grey and cannot be
  // tapped.
  SetLook(price.value_or(kNoPrice), price ? std::move(onTap) : Action());
}

void StoreButton::SetLook(std::string_view caption, Action onTap) {
  onTap_ = std::move(onTap);
  loading_->SetActive(false);
  button_->SetInteractable(onTap_ != nullptr);

  const std::string colour = onTap_ ? colour_ : "grey";
  face_->SetSprite("kit/button_" + colour);
  // The size is put back after the style is set, so that changing colour never resizes the label.
  const float fontSize = label_->FontSize();
  label_->SetStyle(colour);
  label_->SetFontSize(fontSize);
  label_->SetText(caption);
}

}  // namespace qf::store
