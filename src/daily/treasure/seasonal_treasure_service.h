#pragma once

#include "daily/treasure/seasonal_treasure_pack.h"
#include "engine/task/actor.h"
#include "foundation/records/seasonal_treasure_data.h"

namespace qf::daily {

// A weekly ladder of free and paid packs, taken one after the other. The first start in a new week restarts it.
// There are no packs until the configuration is final and the week known; from then on they stay for the run.
class SeasonalTreasureService : public Actor {
 public:
  SeasonalTreasureService();

  bool IsEventUnlock() const;
  Season GetSeason() const { return data_.season; }
  bool CheckHasFreeClaim() const;
  const SeasonalTreasurePackCollection& GetCollection() const { return collection_; }
  // 0 before the first pack of the week.
  int GetLastestPurchasedOrder() const { return data_.packBoughtIndex; }
  // Null beyond either end of the ladder.
  BaseSeasonalTreasurePack* FindPack(int order) const;

  // The ladder has been laid out, climbed or reset.
  Signal<> OnChanged;

 private:
  Task<> Init();
  void CheckWeek();
  void UpdatePurchaseIndex(int order, const std::vector<Item>& items);
  void ResetData();
  void Refresh();
  static void SaveData();

  const SeasonalTreasureConfig& config_ = SeasonalTreasureConfig::Shared();
  SeasonalTreasureData& data_ = SeasonalTreasureData::Shared();
  SeasonalTreasurePackCollection collection_;
};

}  // namespace qf::daily
