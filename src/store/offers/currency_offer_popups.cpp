/*
 * Builds the gold and silver offer popups from one class template, which takes a member pointer to
 * its section of the catalogue and a source name for reports. CreateContent fills the holders from
 * that section. OnShow and OnHide are a pair: the first pauses play and stores the opener's
 * callback, the second resumes play and runs it. The concrete popups differ in cell type, section
 * and source.
 */
#include <algorithm>

#include "foundation/bus/event_bus.h"
#include "services/analytics/analytics_manager.h"
#include "store/offers/offer_popup_data.h"
#include "store/offers/shelf_popup.h"
#include "store/shop/shop_sections.h"
#include "store/shop/shop_view_event.h"

namespace qf::store {

// Sells one kind of ticket: its coin exchange, a bundle and a few packs. Play is paused while it is open.
template <class PackCell>
class ShopOfferPopup : public ShelfPopup {
 protected:
  ShopOfferPopup(ShopOfferPopupConfig ShopConfig::*config, std::string source)
      : config_(config), source_(std::move(source)) {}

  void OnShow(const std::any& data) override {
    const auto* opener = ui::DataAs<ShowOfferPopupData>(data);
    // Opened without data, the popup drops any earlier callback, but still pauses play and logs
    // the view.
    onHidePopup_ = opener ? opener->onHidePopup : Action();
    if (opener) {
      services::AnalyticsManager::Instance()->LogEvent(services::EventNames::game_play_show_shop_offer, "source",
                                                       opener->sourceName);
    }
    Broadcast<ListenType::OnGameTarnwickPaused>(true);
    LogShopView(source_);
  }

  void OnHide() override {
    Broadcast<ListenType::OnGameTarnwickPaused>(false);
    // The member is emptied before the call, so a second hide, even one that the callback sets
    // off, does not run it again. The resume is broadcast first, so the callback comes after it.
    if (const Action callback = std::exchange(onHidePopup_, {})) callback();
  }

  void CreateContent(const ShopConfig& catalogue) override {
    const ShopOfferPopupConfig& config = catalogue.*config_;
    AddExchange(catalogue.exchangePackages.exchangePackages, config.exchange);
    // An id that the catalogue does not hold adds no cell, and the rest of the shelf is still
    // built.
    if (const BundlePackage* bundle = catalogue.bundlePackages.Find(config.BundlePackage())) {
      AddCell<ShopBundlePackUI>(*bundle, 0, *Child("Bundles"));
    }
    for (const std::string& productId : config.ItemPackages()) {
      const ItemPackage* pack = catalogue.itemsPackages.Find(productId);
      if (pack) AddCell<PackCell>(*pack, pack->order, *Child("Packs"));
    }
  }

 private:
  void AddExchange(const std::vector<ExchangePackage>& exchanges, ItemType currency) {
    // Searching backwards picks the last exchange for the currency: if the first and third entries
    // match, the third is sold.
    const auto last = std::ranges::find(exchanges.rbegin(), exchanges.rend(), currency, &ExchangePackage::item);
    if (last == exchanges.rend()) return;
    if (auto* cell = Instantiate<ShopExchangePackUI>(ShopExchangePackUI::kTemplate, *Child("Bundles")))
      cell->Init(*last);
  }

  template <class Cell, class Package>
  void AddCell(const Package& package, int order, Node& holder) {
    // The source and the class name go to the cell beside the package, which is why exchanges,
    // whose Init takes the package alone, do not come through here.
    if (Cell* cell = Instantiate<Cell>(Cell::kTemplate, holder)) cell->Init(package, order, source_, ClassName());
  }

  ShopOfferPopupConfig ShopConfig::*config_;
  std::string source_;
  Action onHidePopup_;
};

class ShopGoldOfferPopup : public ShopOfferPopup<ShopGoldPackUI> {
 public:
  ShopGoldOfferPopup() : ShopOfferPopup(&ShopConfig::goldOffer, services::EventSourceIAP::offer_gold) {}
};

class ShopSilverOfferPopup : public ShopOfferPopup<ShopSilverPackUI> {
 public:
  ShopSilverOfferPopup() : ShopOfferPopup(&ShopConfig::silverOffer, services::EventSourceIAP::offer_silver) {}
};

QF_COMPONENT(ShopGoldOfferPopup);
QF_COMPONENT(ShopSilverOfferPopup);

}  // namespace qf::store
