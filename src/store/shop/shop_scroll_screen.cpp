/*
 * Runs the shop page of the menu: it fills the sections from the catalogue, orders them, fits the
 * list between the bars and scrolls to a requested section. OnInit starts the filling as a task
 * that waits for ShopManager, so the page can be shown before its content is there. The stall node
 * is switched with the page's visibility, while the list inside the page is switched on once the
 * sections are sorted.
 */
#include <algorithm>

#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "foundation/bus/event_bus.h"
#include "services/analytics/analytics_manager.h"
#include "store/shop/free_packs.h"
#include "store/shop/shop_manager.h"
#include "store/shop/shop_view_event.h"
#include "ui/elements/base_scroll_screen.h"
#include "ui/ui_manager.h"

namespace qf::store {
namespace {

using ui::PackageTarget;

// The list runs on under the menu bar's edge, which is not straight.
constexpr float kListUnderMenuBar = 60;

const char* SnapPointName(PackageTarget target) {
  switch (target) {
    case PackageTarget::Gold: return "Gold";
    case PackageTarget::Silver: return "Silver";
    case PackageTarget::VipPass: return "VipPasses";
    case PackageTarget::RemoveAds: return "RemoveAds";
    case PackageTarget::Exchange: return "Exchanges";
    // Any other target leads to the bundles.
    default: return "Bundles";
  }
}

}  // namespace

// The menu page that lists the whole catalogue. It is filled once, and its list is inactive while it is out of view.
class ShopScrollScreen : public ui::BaseScrollScreen, public ui::ShopPage {
 public:
  void OnBeforeShowScreen() override {
    BaseScrollScreen::OnBeforeShowScreen();
    services::AnalyticsManager::Instance()->LogEvent(services::EventNames::game_page_view,
                                                     {{services::EventParameters::page, "shop"}});
    LogShopView("shop");
    FitBetweenBars();
    stall_->SetActive(true);
  }

  void SnapTo(PackageTarget target) override {
    const Node* point = FindChild(SnapPointName(target));
    // A section with nothing to show is inactive, and the list then stays where it is.
    if (!point || !point->IsActive()) return;
    Node& content = list_->Content();
    // The positions read below must reflect the current cells, not a layout still waiting to be
    // updated.
    Layout::RebuildNow(*list_);
    const float depth = content.WorldRect().max.y - point->WorldRect().max.y - Child<Column>("Content")->Padding().top;
    // The furthest the content can scroll: 3000 of content in a viewport of 1200 gives 1800, so a
    // depth of 2100 stops at 1800. Content shorter than the viewport gives 0, which also keeps the
    // clamp's bounds in order.
    const float range = std::max(content.Size().y - list_->Viewport().Size().y, 0.0f);
    // Leftover momentum or an earlier snap would pull against the new tween.
    list_->StopMovement();
    tween::Kill(content);
    tween::AnchoredMoveY(content, std::clamp(depth, 0.0f, range), scrollDuration_).Ease(Ease::OutCirc);
  }

 protected:
  void Configure(const Attributes& attributes) override {
    BaseScrollScreen::Configure(attributes);
    attributes.Read("scrollDuration", scrollDuration_);
    stall_ = Child("Stall");
    list_ = Child<ScrollView>("List");
  }

  void OnInit() override {
    BaseScrollScreen::OnInit();
    // The bars' heights can change while the page is open, so the fit is repeated on a screen
    // change and on a new banner height.
    Scene::Current().ScreenChanged.Connect(this, &ShopScrollScreen::FitBetweenBars);
    Listen<ListenType::UpdateBannerViewHeight>(this, &ShopScrollScreen::FitBetweenBars);
    Run(BuildContent());
  }

  void OnHidden() override { stall_->SetActive(false); }

 private:
  Task<> BuildContent() {
    co_await ShopManager::WhenReady();
    // Taken after the wait, so this is the manager's fixed copy and the reference stays good.
    const ShopConfig& catalogue = ShopManager::Instance()->Config();
    const PointOfSale here{services::EventSourceIAP::shop_screen, "ShopScrollScreen"};
    Child<ShopItemPackagesUI>("Tickets")->Init(catalogue, here);
    Child<ShopBundlePackagesUI>("Bundles")->Init(catalogue.bundlePackages, here);
    Child<ShopVipPassPackagesUI>("VipPasses")->Init(catalogue.vipPassPackages, here);
    Child<ShopRemoveAdsPackagesUI>("RemoveAds")->Init(catalogue.removeAdsPackages, here);
    Child<ShopExchangePackagesUI>("Exchanges")->Init(catalogue.exchangePackages);
    Child<ShopWatchAdsPackagesUI>("FreePacks")->Init(catalogue.watchAdsPackages);

    auto sections = list_->Content().GetAllInChildren<ShopPackagesUI>();
    // Must follow the Init calls, which set each section's order. Sections with equal orders keep
    // their present sequence.
    std::ranges::stable_sort(sections, {}, [](const auto& section) { return section->Order(); });
    // Moving each to the end in ascending order leaves them sorted: for 3, 1, 2 the moves are 1,
    // 2, 3.
    for (ShopPackagesUI* section : sections) section->GetNode().SetAsLastSibling();
    list_->SetActive(true);
  }

  void FitBetweenBars() {
    const float menuBar = ui::BaseUIManager::Instance()->GetMenuBarHeight();
    stall_->SetOffsets({0, menuBar - kListUnderMenuBar}, {0, -HudTopHeight()});
  }

  Handle<Node> stall_;
  Handle<ScrollView> list_;
  float scrollDuration_ = 0.5f;
};

QF_COMPONENT(ShopScrollScreen);

}  // namespace qf::store
