/*
 * Looks up booster icons and names in one shared record, returning copies.
 */
#include "gameplay/boosters/booster_info.h"

#include "foundation/records/record_assets.h"

namespace qf::gameplay {

BoosterInfoSO& BoosterInfoSO::Shared() { return SharedRecord<BoosterInfoSO>("Config/BoosterInfoSO"); }

BoosterInfo BoosterInfoSO::GetBoosterInfo(BoosterType type) const {
  if (const auto* info = FindRow(BoosterInfos, &BoosterInfo::Type, type)) return *info;
  // With no rows at all, the result has type Unknow and empty strings.
  return BoosterInfos.empty() ? BoosterInfo{} : BoosterInfos.front();
}

}  // namespace qf::gameplay
