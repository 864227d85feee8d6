/*
 * Offers free packs in exchange for rewarded adverts. The section builds the cells and hides
 * itself once none is active. A click requests an advert, whose callback starts the claim task;
 * that task has ShopManager grant the items and save the counter, then the cell either waits or
 * shrinks away. The day's count is in the saved shop data, while the time of the next advert is
 * held by the cell.
 */
#include "store/shop/free_packs.h"

#include "engine/draw/canvas_group.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "foundation/records/shop_data.h"
#include "services/analytics/analytics_manager.h"
#include "store/ads/ads_manager.h"
#include "store/shop/shop_manager.h"
#include "store/shop/shop_text.h"
#include "ui/buttons/bind_button.h"
#include "ui/rewards/reward_flight.h"
#include "ui/rewards/reward_list.h"

namespace qf::store {
namespace {

constexpr int kCountdownFrames = 30;
// In frames, so the real interval follows the frame rate: at 60 a second this is 30 seconds.
constexpr int kNewDayFrames = 1800;
// Lets the advert leave the screen before the counters move.
constexpr int kRewardDelayFrames = 2;
constexpr float kCellScaleTime = 0.5f;

}  // namespace

QF_COMPONENT(ShopWatchAdsPackUI);
QF_COMPONENT(ShopWatchAdsPackagesUI);

void ShopWatchAdsPackUI::Configure(const Attributes&) {
  ui::BindButton(*this, *Child("Watch"), [this] { OnClickWatchAdsButton(); });
}

void ShopWatchAdsPackUI::Init(const WatchAdsPackage& package, ShopWatchAdsPackagesUI& section) {
  package_ = package;
  section_ = &section;
  ShowPackItems(*Child<ui::RewardList>("Items"), package.Items);
  PlaceAt(*this, package.Order);
  ResetOnNewDay();
}

void ShopWatchAdsPackUI::OnEnable() {
  // Before Init, package_ still has its default Order of 0, so a reset here could clear another
  // pack's counter.
  if (section_) ResetOnNewDay();
  ShowWait();
}

void ShopWatchAdsPackUI::Update() {
  if (IsTickDue(*this, kCountdownFrames)) ShowWait();
  if (IsTickDue(*this, kNewDayFrames)) ResetOnNewDay();
}

void ShopWatchAdsPackUI::ResetOnNewDay() const {
  // Testing the count first spares an unclaimed pack the reset and its save. A reset brings the
  // count to 0, so later checks stop here until the next claim.
  const bool claimed = ShopManager::GetShopWatchAdsPackageDataItem(package_.Order).Count != 0;
  if (claimed && ShopManager::CheckResetWatchAdsPackage(package_)) ShopManager::ResetWatchAdsPackage(package_);
}

void ShopWatchAdsPackUI::ShowWait() {
  Child("Watch")->SetActive(CanWatchAds());
  Child("Wait")->SetActive(!CanWatchAds());
  if (!CanWatchAds()) Child<Text>("Time")->SetText(FreePackWaitText(nextWatchAdsTime_ - DateTime::Now()));
}

void ShopWatchAdsPackUI::OnClickWatchAdsButton() {
  if (!CanWatchAds()) return;
  const services::AdRequest request("shopScrollScreen", services::AdsFormat::rewarded_ad, AdsReason::shop_item_free);
  AdsManager::Instance()->WatchRewardAds(request, [cell = Handle(this)] {
    if (cell) cell->Run(cell->HandleClaimItems());
  });
}

Task<> ShopWatchAdsPackUI::HandleClaimItems() {
  co_await DelayFrames(kRewardDelayFrames);
  UserDataManager& player = *UserDataManager::Instance();
  player.SetRewardCount(player.RewardCount() + 1);
  services::AnalyticsManager::Instance()->SetUserProperties();

  // Must precede the checks below, which read the count and time it writes. With MaxPerDay 3, the
  // third claim makes the count 3, 3 < 3 fails, and the cell leaves without a wait.
  ShopManager::HandleClaimWatchAds(package_);
  const auto cells = Child<ui::RewardList>("Items")->Cells();
  for (std::size_t i = 0; i < cells.size() && i < package_.Items.size(); ++i) {
    if (cells[i]) ui::FlyRewards({package_.Items[i]}, cells[i]->GetNode());
  }
  if (!ShopManager::CheckCanWatchAds(package_)) co_return section_->OnDisableCell(*this, true);
  nextWatchAdsTime_ = ShopManager::GetNextWatchAdsTime(package_);
  ShowWait();
}

void ShopWatchAdsPackagesUI::Init(const WatchAdsPackages& section) {
  Describe(section);
  for (const WatchAdsPackage& package : section.WatchAdsPackagess) {
    if (!AreGoods(package.Items)) {
      log::Error("The free pack {} gives nothing, and is not offered", package.Order);
      continue;
    }
    auto* cell = Instantiate<ShopWatchAdsPackUI>(ShopWatchAdsPackUI::kTemplate, Cells());
    if (!cell) continue;
    cell->Init(package, *this);
    // Asked after the cell's Init, which may have just reset an earlier day's counter; asked
    // before it, a pack used up yesterday would be removed today.
    if (!ShopManager::CheckCanWatchAds(package)) OnDisableCell(*cell, false);
  }
  HideIfEmpty();
}

void ShopWatchAdsPackagesUI::OnDisableCell(ShopWatchAdsPackUI& cell, bool isAnimation) {
  Node& node = cell.GetNode();
  node.GetOrAdd<CanvasGroup>().SetBlocksTouches(false);
  tween::Kill(node);
  const Tween shrink = tween::Scale(node, 0, kCellScaleTime).Ease(Ease::InBack).Id(this).OnComplete([this, &node] {
    // HideIfEmpty looks for active cells, so this one must be switched off first.
    node.SetActive(false);
    HideIfEmpty();
  });
  if (!isAnimation) shrink.Complete();
}

void ShopWatchAdsPackagesUI::OnEnableCell(ShopWatchAdsPackUI& cell, bool isAnimation) {
  Node& node = cell.GetNode();
  node.GetOrAdd<CanvasGroup>().SetBlocksTouches(true);
  node.SetActive(true);
  // The section may have been hidden along with its last cell, which would keep this one out of
  // sight.
  SetActive(true);
  tween::Kill(node);
  const Tween grow = tween::Scale(node, 1, kCellScaleTime).Ease(Ease::OutBack);
  if (!isAnimation) grow.Complete();
}

}  // namespace qf::store
