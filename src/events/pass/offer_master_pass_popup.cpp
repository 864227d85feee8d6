/*
 * Offers the pass with its price and the time left, and passes a tap on Buy to MasterPassManager.
 * The price is fetched once, when the popup is set up, while the time is redrawn as long as it is
 * open.
 */
#include "events/pass/offer_master_pass_popup.h"

#include "engine/text/text.h"
#include "events/pass/master_pass_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/iap_request.h"

namespace qf::events {
namespace {

constexpr int kFramesBetweenTimeTexts = 60;

}  // namespace

QF_COMPONENT(OfferMasterPassPopup);

void OfferMasterPassPopup::RegisterButtons() {
  BindClose();
  BindButton("Buy", [this] {
    MasterPassManager::Instance()->Purchase(popupData_.sourceName, "OfferMasterPassPopup");
    // Closes without waiting for the store; OnPurchaseIAPSuccess reports the outcome with a
    // message of its own.
    Hide();
  });
}

void OfferMasterPassPopup::OnShow(const std::any& data) {
  using services::AnalyticsManager;
  const auto* given = ui::DataAs<OfferMasterPassPopupData>(data);
  // Replaced on each showing, so a purchase is never credited to the source of an earlier one.
  popupData_ = given ? *given : OfferMasterPassPopupData();
  ShowTime();
  AnalyticsManager::Instance()->LogEvent(services::EventNames::shop_view,
                                         {{"source_name", services::EventSourceIAP::master_pass},
                                          {"level", AnalyticsManager::CurrentLevel()},
                                          {"level_mode", AnalyticsManager::ModeName()}});
}

void OfferMasterPassPopup::Update() {
  if (!IsHide() && Time::FrameCount() % kFramesBetweenTimeTexts == 0) ShowTime();
}

Task<> OfferMasterPassPopup::ShowPrice() {
  const auto price = co_await MasterPassManager::GetMasterPassPrice();
  // Until a price arrives, or if there is none, the label keeps the text it had.
  if (price) Child<Text>("Buy/Label")->SetText(*price);
}

void OfferMasterPassPopup::ShowTime() {
  Child<Text>("Time")->SetText(MasterPassManager::Instance()->GetTimeCountString());
}

}  // namespace qf::events
