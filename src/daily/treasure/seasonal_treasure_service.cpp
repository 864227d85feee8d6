/*
 * Keeps the week's progress on the ladder and pays for the packs taken. Progress is a single
 * number, the order of the last pack bought in sequence, and the packs' purchased flags are
 * derived from it in `Refresh`. Once the week and the remote configuration are settled, `Init`
 * starts a new week if needed, builds the packs and listens to them. Each purchase then updates
 * the number, pays the items, saves and announces the change.
 */
#include "daily/treasure/seasonal_treasure_service.h"

#include "engine/core/log.h"
#include "foundation/bus/event_bus.h"
#include "foundation/clock/week_calendar.h"
#include "foundation/clock/world_time_api.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/records/data_type.h"
#include "foundation/startup/scene_loader.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote/remote_config.h"

namespace qf::daily {
namespace {

// Without a network the trusted clock never starts, and the device's week has to do.
bool IsWeekKnown() {
  return WorldTimeAPI::IsInited() || (SceneLoader::HasInstance() && SceneLoader::Instance()->IsLoadingDone());
}

}  // namespace

SeasonalTreasureService::SeasonalTreasureService() {
  Listen<ListenType::ResetSeasonalTreasure>(this, &SeasonalTreasureService::ResetData);
  Run(Init());
}

Task<> SeasonalTreasureService::Init() {
  // Both waits come before any use of the data: the week decides whether progress is reset, and
  // the packs are built from the final configuration. Until then the collection is empty and the
  // event stays locked.
  co_await Until(IsWeekKnown);
  co_await services::ZKRemoteConfig::WhenFinal();
  CheckWeek();
  if (!config_.rewards.empty()) collection_ = CreatePacks(config_.rewards.front());
  if (collection_.empty() && config_.isEnabled) {
    log::Error("The seasonal treasure is off: its packs need orders from 1 without a gap, items and own product ids");
  }
  for (const auto& pack : collection_) pack->OnPurchased.Connect(this, &SeasonalTreasureService::UpdatePurchaseIndex);
  Refresh();
}

void SeasonalTreasureService::CheckWeek() {
  const int week = WeekCalendar::Now().Number;
  const bool isNewWeek = data_.weekNumber != week;
  // The reset comes before the new number is stored, so it cannot wipe it.
  if (isNewWeek) data_.Reset();
  data_.weekNumber = week;
  data_.season = foundation::GetSeason(DateTime::Now());
  data_.packBoughtIndex = std::max(data_.packBoughtIndex, 0);
  if (isNewWeek) SaveData();
}

// The event also locks once the ladder is finished: with ten packs and ten bought, the index
// equals the size.
bool SeasonalTreasureService::IsEventUnlock() const {
  return config_.isEnabled && UserDataManager::Instance()->CurrentLevel() >= config_.levelsToUnlock &&
         !collection_.empty() && data_.packBoughtIndex < std::ssize(collection_);
}

// Just the next pack counts; a free one behind an unbought paid pack gives no notice.
bool SeasonalTreasureService::CheckHasFreeClaim() const {
  const auto next = std::ranges::find(collection_, false, &BaseSeasonalTreasurePack::IsPurchased);
  return next != collection_.end() && (*next)->IsFree();
}

BaseSeasonalTreasurePack* SeasonalTreasureService::FindPack(int order) const {
  // `CreatePacks` returns orders that run from 1 without a gap, so order 3 lies at index 2.
  return order >= 1 && order <= std::ssize(collection_) ? collection_[order - 1].get() : nullptr;
}

// With two packs bought, order 3 moves the index to 3, while order 1 or 5 leaves it at 2. The
// items are paid in each case.
void SeasonalTreasureService::UpdatePurchaseIndex(int order, const std::vector<Item>& items) {
  // A purchase that the store delivers late, in another week, pays its items but neither skips nor reopens packs.
  if (order - 1 == data_.packBoughtIndex) data_.packBoughtIndex = order;
  UserDataManager::Instance()->Claim(items, {EventSource::seasonal_treasure, EventSourceType::reward});
  services::AnalyticsManager::Instance()->VL_Track_Feature_Reward(kSeasonalTreasureScreenName,
                                                                  services::FeatureName::seasonal_treasure, items);
  SaveData();
  Refresh();
}

void SeasonalTreasureService::ResetData() {
  data_.packBoughtIndex = 0;
  SaveData();
  Refresh();
}

void SeasonalTreasureService::Refresh() {
  // This also takes back the flag that `CompletePurchase` has just set on a pack bought out of
  // turn: at index 2, pack 5 is on offer again.
  for (const auto& pack : collection_) pack->SetPurchaseStatus(pack->Order() <= data_.packBoughtIndex);
  OnChanged();
}

void SeasonalTreasureService::SaveData() { Broadcast<ListenType::SaveData>(DataType::UserSeasonalTreasureData); }

}  // namespace qf::daily
