#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/task/actor.h"

namespace qf::store {

// The piggy bank: it saves a gold ticket for each level won, and is sold when full.
class PiggyBankManger : public Actor {
 public:
  static PiggyBankManger* Instance();

  // The composition root calls it. The bank then opens as soon as remote configuration is final.
  void Start();
  bool InitSuccess() const { return initSuccess_; }

  bool IsEventActive() const;
  // From the first win that can have added to it.
  Task<bool> IsActiveInProgressionsPopup() const;
  bool CanPurchase() const { return CurrentGold() >= GoldUnlockConfig(); }
  int CurrentGold() const;
  int GoldUnlockConfig() const;
  const std::string& DiscountText() const;

  // Refuses with a toast until the bank is full.
  void Purchase() const;
  // Nothing while the bank is not active.
  void ShowPopup() const;

  Signal<> OnInitSuccess;
  Signal<> UpdateData;
  Signal<> OnPurchaseIAP;

 private:
  Task<> Init();
  void OnWin();
  void OnPurchaseSuccess(const std::string& productId);

  bool initSuccess_ = false;
};

}  // namespace qf::store
