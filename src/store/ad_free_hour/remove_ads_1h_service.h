#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/task/actor.h"
#include "foundation/records/item.h"

namespace qf::store {

// The ad-free hour: offers it now and then as play starts, grants it, and runs its window on the trusted clock.
// The window ends only when it is looked at, which is at start and whenever play starts.
class RemoveAds1HService : public Actor {
 public:
  // The composition root calls it.
  void Start();

  static const std::string& ProductId();
  static const std::vector<Item>& GetBonusReward();
  static void Purchase();
  Signal<> OnPurchased;

 private:
  Task<> StartAsync();
  void OnPlayStart();
  void CheckTimeSpanToAsk();
  static void HandleTimerRemoveAds();
  void CheckShowPopup();
  void PurchaseDone(const std::string& productId);
  void ResetCountDown();

  int shouldAskCount_ = 0;
  bool shouldAsk_ = false;
};

}  // namespace qf::store
