#pragma once

#include "engine/scene/component.h"
#include "foundation/records/booster_records.h"
#include "foundation/records/item.h"

namespace qf::screens {

// Carries out the out-of-moves offers. The callbacks run once the reward has been granted, and never without one.
class OutOfMovesEventController : public Component {
 public:
  // Only gold and silver have an offer to open.
  static void OpenShop(ItemType currency);
  // The booster is put to use at once.
  void WachAdsToClaimTool(BoosterType type, Action callback);
  void WatchAdsToClaimGold(ItemType currency, Action callback);
  bool IsGranting() const { return grants_ > 0; }

 private:
  // False during the ad-free hour, when the grant needs no advert.
  bool GrantAfterAdvert(std::function<Task<>()> grant);
  Task<> GrantTool(BoosterType type, Action callback);
  Task<> GrantCurrency(ItemType currency, Action callback);
  Task<> FlyToCounter(ItemType currency);

  int grants_ = 0;
};

}  // namespace qf::screens
