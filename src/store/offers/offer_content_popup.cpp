/*
 * Keeps one card per template path and shows one at a time. ShowContent hides the rest, builds the
 * card if needed and records its product, which the purchase listener compares with what was
 * bought.
 */
#include "store/offers/offer_content_popup.h"

#include "engine/scene/attributes.h"
#include "engine/scene/template.h"
#include "foundation/bus/event_bus.h"
#include "store/offers/offer_content_ui.h"

namespace qf::store {

void OfferContentPopup::Configure(const Attributes& attributes) {
  BasePopup::Configure(attributes);
  attributes.Read("contentFolder", folder_);
}

void OfferContentPopup::OnInit() {
  Listen<ListenType::PurchaseIAPSuccess>(this, [this](const std::string& productId) {
    if (!IsHide() && productId == currentProductID_) Hide();
  });
}

OfferContentUI* OfferContentPopup::ShowContent(std::string_view kind, const std::string& productId) {
  HideContents();
  const std::string path = folder_ + std::string(kind);
  // The lookup adds an empty entry, which stays if building fails: the next call tries again, and
  // HideContents has to skip it.
  Handle<OfferContentUI>& content = contents_[path];
  if (!content) {
    content = Instantiate<OfferContentUI>(path, Panel());
    if (!content) return nullptr;
    // Bound only on building, so a card shown again does not gain a second handler.
    ui::BindButton(*this, *content->Child("Close"), [this] { Hide(); });
  }
  content->SetActive(true);
  currentProductID_ = productId;
  return content;
}

void OfferContentPopup::HideContents() {
  for (const auto& [path, content] : contents_) {
    if (content) content->SetActive(false);
  }
}

}  // namespace qf::store
