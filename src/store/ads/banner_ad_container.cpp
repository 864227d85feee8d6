#include "foundation/bus/event_bus.h"
#include "platform/platform.h"
#include "platform/store.h"
#include "services/analytics/analytics_manager.h"
#include "store/offers/offer_popup_data.h"
#include "ui/buttons/bind_button.h"
#include "ui/ui_manager.h"

namespace qf::store {

class OfferRemoveAdsPopup;

// The strip behind the banner advert, with a button that offers to remove adverts. It removes itself for a player who
// has no adverts. Pages that stand on it follow `UpdateBannerViewHeight` themselves.
class BannerAdContainer : public Component {
 protected:
  void Configure(const Attributes& attributes) override {
    attributes.Read("offset", offset_);
    holder_ = Child("Holder");
    closeButton_ = Child("RemoveAds");
  }

  void Awake() override {
    holder_->SetActive(false);
    closeButton_->SetActive(false);
  }

  void Start() override { Run(SetUp()); }

 private:
  Task<> SetUp() {
    co_await NextFrame();
    const bool adFree = co_await UserDataManager::Instance()->IsRemoveAdsOrVipPassAsync();
    if (adFree) co_return DestroySelf();

    ui::BindButton(*this, *closeButton_, HandleCloseButton);
    Listen<ListenType::UpdateBannerViewHeight>(this, &BannerAdContainer::UpdateContainerSize);
    Listen<ListenType::PurchaseRemoveAds>(this, &BannerAdContainer::DestroySelf);
    Listen<ListenType::VipPass>(this, &BannerAdContainer::DestroySelf);
    UpdateContainerSize(ui::BannerHeight());
    holder_->SetActive(true);

    // The offer has no price to show before this.
    co_await Until([] { return !platform::Platform::Current().Store().Products().empty(); });
    closeButton_->SetActive(true);
  }

  void UpdateContainerSize(float bannerHeight) {
    holder_->SetHeight(bannerHeight + ui::ZKGameView::SafeArea().OffsetFromBottom + offset_);
  }

  void DestroySelf() { GetNode().Destroy(); }

  static void HandleCloseButton() {
    ui::ShowPopup<OfferRemoveAdsPopup>(OfferRemoveAdsPopupData{services::EventSourceIAP::banner_close});
    services::AnalyticsManager::Instance()->LogEvent(services::EventNames::game_banner_ad_click_close);
  }

  Handle<Node> holder_;
  Handle<Node> closeButton_;
  float offset_ = 20;
};

QF_COMPONENT(BannerAdContainer);

}  // namespace qf::store
