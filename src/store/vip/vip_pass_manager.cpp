/*
 * Stores bought VIP passes in the shop data, picks the current one and derives the privileges from
 * its catalogue package. CheckVipPass is the one place that changes which pass is current, so
 * between two checks the privileges rest on the last result and not on the clock. Daily rewards
 * travel from CheckCanClaimRewardDay through the popup and back to ClaimRewardItems, which stamps
 * the pass with the time of the claim. Dates are stored as strings and converted at each use.
 */
#include "store/vip/vip_pass_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/bus/event_bus.h"
#include "foundation/clock/world_time_api.h"
#include "foundation/records/build_config.h"
#include "foundation/records/shop_data.h"
#include "foundation/time/time_text.h"
#include "services/analytics/analytics_manager.h"
#include "store/shop/shop_manager.h"
#include "store/shop/shop_text.h"
#include "ui/ui_manager.h"

namespace qf::store {
namespace {

// GetHighestVipPass returns at the first match, so the order of the rows decides which emblem wins
// when several kinds are stored.
constexpr std::pair<const char*, const char*> kEmblemsLongestFirst[] = {
    {"tarnwick.consumable.non.vippass.30days", "shop/Vip_pass_icon_large"},
    {"tarnwick.consumable.non.vippass.7days", "shop/Vip_pass_icon_medium"},
    {"tarnwick.consumable.non.vippass.3days", "shop/Vip_pass_icon_small"},
};

VipPassDataList& StoredPasses() { return ShopData::Shared().VipPassDataList; }

// Outside release builds a pass's day lasts a minute, so that testers can see one through.
double MinutesPerPassDay() { return BuildConfig::Shared().IsRelease ? TimeSpan::FromDays(1).TotalMinutes() : 1; }

// The day of the pass, counted from 1, in which `time` lies; 0 before its start.
int PassDayAt(const VipPassData& pass, DateTime time) {
  const double minutes = (time - ZKStringToDateTime(pass.startDay)).TotalMinutes();
  if (minutes < 0) return 0;
  // Rounding up makes a started day count in full. In a release build 1500 minutes after the start
  // is day 2, while exactly 1440 is still day 1. The start itself would give 0, which the clamp
  // below raises to 1.
  const double day = std::ceil(minutes / MinutesPerPassDay());
  return static_cast<int>(std::clamp<double>(day, 1, std::numeric_limits<int>::max()));
}

}  // namespace

QF_COMPONENT(VipPassManager);

void VipPassManager::Start() {
  Listen<ListenType::PurchaseIAPSuccess>(this, &VipPassManager::OnPurchaseVipPassSuccess);
  Run([this]() -> Task<> {
    // Passes are judged by world time, so nothing may be dropped before that clock is ready.
    co_await Until(WorldTimeAPI::IsInited);
    CheckVipPass();
  });
}

void VipPassManager::CheckVipPass() {
  const DateTime now = WorldTimeAPI::GetCurrentTime();
  // A pass that ends exactly now stays until a later check.
  std::erase_if(StoredPasses().data, [now](const VipPassData& pass) { return ZKStringToDateTime(pass.endDay) < now; });

  // Purchases are appended end to end, so once the ended passes are gone the first one left is the
  // one whose turn it is.
  const VipPassData* current = StoredPasses().GetFirstPackage();
  currentProductId_ = current ? std::optional(current->productID) : std::nullopt;
  if (current) endVipDay_ = ZKStringToDateTime(current->endDay);
  Broadcast<ListenType::VipPass>(VipPassInfo());
  isVipPass_ = currentProductId_.has_value();
  // Set last, so that whoever waits for it finds the current pass and isVipPass_ already settled.
  initSuccess_ = true;
}

void VipPassManager::OnPurchaseVipPassSuccess(const std::string& productId) {
  const VipPassPackage* package = ShopManager::Instance()->Config().GetVipPassPackage(productId);
  // Purchases of other products arrive here too and have no VIP package.
  if (!package) return;

  const DateTime now = WorldTimeAPI::GetCurrentTime();
  DateTime start = now;
  // A new pass begins when the last stored one ends, so no paid day overlaps. With 3 days left, a
  // 7-day pass starts in 3 days and ends in 10.
  for (const VipPassData& pass : StoredPasses().data) start = std::max(start, ZKStringToDateTime(pass.endDay));
  const DateTime end = start.AddMinutes(package->dayVip * MinutesPerPassDay());
  StoredPasses().data.push_back(
      {ZKDateTimeToString(now), productId, ZKDateTimeToString(start), ZKDateTimeToString(end)});
  Broadcast<ListenType::BuyVipPass>();
  // Picks up the new pass at once; if an earlier one is still running, that one stays current.
  CheckVipPass();
}

const VipPassPackage* VipPassManager::VipPassInfo() const {
  return currentProductId_ ? ShopManager::Instance()->Config().GetVipPassPackage(*currentProductId_) : nullptr;
}

std::vector<std::string> VipPassManager::ProductIDs() const { return ShopData::Shared().GetVipPassProductID(); }

Sprite VipPassManager::GetHighestVipPass() const {
  for (const auto& [productId, emblem] : kEmblemsLongestFirst) {
    if (FindRow(StoredPasses().data, &VipPassData::productID, productId)) return Sprite(emblem);
  }
  return {};
}

bool VipPassManager::IsNoAds() const {
  const VipPassPackage* package = RunningPackage();
  return package && package->removeAds;
}

Task<bool> VipPassManager::IsNoAdsAsync() const {
  // Before the first check IsNoAds answers false even to the owner of a pass, so callers that need
  // the real answer wait here.
  co_await Until([this] { return initSuccess_; });
  co_return IsNoAds();
}

float VipPassManager::MoreTimeToPlayInPercent() const {
  const VipPassPackage* package = RunningPackage();
  return package ? package->moreTimeToPlayInPercent : 0;
}

std::vector<Item> VipPassManager::DailyItemsReward() const {
  const VipPassPackage* package = RunningPackage();
  return package ? package->dailyReward : std::vector<Item>();
}

int VipPassManager::CheckCanClaimRewardDay() const {
  const VipPassData* pass = StoredPasses().GetFirstPackage();
  if (!isVipPass_ || !pass) return 0;
  // A pass whose end nobody has noticed yet earns no further days.
  const DateTime now = std::min(WorldTimeAPI::GetCurrentTime(), ZKStringToDateTime(pass->endDay));
  // The difference of two day numbers, so the hour of a claim does not matter: last claimed in day
  // 2 and now in day 5, 3 days wait. A last claim before the start counts as day 0, which leaves
  // day 1 to be claimed.
  return PassDayAt(*pass, now) - PassDayAt(*pass, ZKStringToDateTime(pass->lastTimeClaimDailyReward));
}

void VipPassManager::ShowRewardPopup() {
  Run([this]() -> Task<> {
    co_await Until([this] { return initSuccess_; });
    const int days = CheckCanClaimRewardDay();
    if (days <= 0 || !currentProductId_) co_return;
    std::vector<Item> items = GrantableItems(DailyItemsReward(), *currentProductId_);
    if (items.empty()) co_return;
    // One popup hands out all waiting days together: with 3 days waiting, each item is multiplied
    // by 3.
    for (Item& item : items) item = Multiplied(item, days);
    ui::ShowPopup<VipPassDailyRewardPopup>(VipPassDailyRewardPopupData{std::move(items), *currentProductId_});
  });
}

void VipPassManager::ClaimRewardItems(const VipPassDailyRewardPopupData& data) {
  // The pass may have ended while the popup was open; then nothing is granted, but the listeners
  // are still told.
  if (RunningPackage()) {
    UserDataManager::Instance()->Claim(data.items, {EventSource::vip_pass_pack, EventSourceType::purchase});
    // Only the pass that the popup was opened for is stamped. If the next one has become current
    // meanwhile, its own days stay unclaimed.
    if (VipPassData* pass = StoredPasses().GetFirstPackage(); pass && pass->productID == data.productID) {
      pass->lastTimeClaimDailyReward = ZKDateTimeToString(WorldTimeAPI::GetCurrentTime());
    }
    services::AnalyticsManager::Instance()->VL_Track_Feature_Reward("MasterPassScreen",
                                                                    services::FeatureName::master_pass, data.items);
  }
  // Comes after the stamp, so that listeners who ask for the waiting days already see the claim.
  Broadcast<ListenType::VipPass>(VipPassInfo());
  ShopManager::SaveUserShopData();
}

std::string VipPassManager::ZKGetTimeCountdown(DateTime endTime) {
  const TimeSpan left = endTime - WorldTimeAPI::GetCurrentTime();
  // The check broadcasts, so listeners run inside this call and the current pass may differ when
  // it returns.
  if (left <= TimeSpan()) CheckVipPass();
  return ShopCountdownText(left);
}

}  // namespace qf::store
