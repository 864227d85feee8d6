#pragma once

#include "engine/core/signal.h"
#include "engine/task/actor.h"
#include "store/shop/shop_config.h"

namespace qf::store {

class SaleOfferPopup;

struct SaleOfferPopupData {
  SaleOfferType saleOfferType = SaleOfferType::None;
};

// Picks this run's sale: the first sale package that is switched on once the catalogue is final.
class SaleOffersManager : public Actor {
 public:
  static SaleOffersManager* Instance();
  // The composition root calls it.
  void Start();

  bool IsInit() const { return isInit_; }
  Signal<> OnInitSuccess;

  static const std::vector<SaleOfferPackage>& Packages();
  // Null without a sale, and until `IsInit`.
  const SaleOfferPackage* CurrentSalePackage() const { return currentSalePackage_; }
  bool IsEventActive() const { return currentSalePackage_ != nullptr; }
  // Nothing without a sale.
  void ShowOfferPopup() const;

 private:
  Task<> Init();

  const SaleOfferPackage* currentSalePackage_ = nullptr;
  bool isInit_ = false;
};

}  // namespace qf::store
