#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "gameplay/control/feature_links.h"

namespace qf::events {

// Counts store purchases towards a row of gifts. The last gift opens an hour of free win-streak packages, and ends
// the event for good.
class NutFestManager : public Component, public gameplay::FreePackageWindow {
 public:
  // After each counted purchase.
  Signal<> OnCheckNoti;
  // A gift's chest popup has been closed.
  Signal<> OnCompletedClaimGift;

  bool IsUnlock() const;
  // True while some gift is still to be claimed.
  bool CheckClaimAllGift() const;
  bool CanShowNoti() const;
  bool CheckListGiftCanClaimEmpty() const;
  bool IsClaimed(int milestone) const;
  // From 0 to 1 at the last milestone.
  float Progress() const;

  // Grants and saves the first gift that waits, and gives its index.
  std::optional<int> ClaimNextGift();
  void CompletedClaimGift() { OnCompletedClaimGift(); }
  void MarkOpened();
  void ClearNutFestData();

  // The free hour, which runs on the device's clock, is over or has not begun.
  bool CheckTimeExpired() const;
  bool ArePackagesFree() const override { return !CheckTimeExpired(); }
  std::string GetRemainningTime() const override;

 protected:
  void Start() override;

 private:
  void OnPurchaseIAPSuccess();
  void IncreaseGiftCanClaim();
};

}  // namespace qf::events
