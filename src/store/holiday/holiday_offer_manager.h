#pragma once

#include "engine/task/actor.h"
#include "store/shop/shop_config.h"

namespace qf::store {

class HolidayOfferPopup;

struct HolidayOfferPopupData {
  HolidayOfferType holidayOfferType = HolidayOfferType::None;
};

// Holiday packages: beside its items, each purchase grants the package's next avatar and frame.
class HolidayOfferManager : public Actor {
 public:
  // The composition root calls it, so that no purchase goes unheard.
  void Start();

  static const std::vector<HolidayOfferPackage>& Packages();
  // The first package of the kind with an avatar left to give is switched on. No date comes into it.
  static bool IsEventActive(HolidayOfferType type);
  // What the kind's card sells: the first package of it that is switched on and has an avatar left to give, else the
  // first that is switched on, else null.
  static const HolidayOfferPackage* FindActivePackage(HolidayOfferType type);
  static void ShowOfferPopup(HolidayOfferType type);

 private:
  void OnPurchaseSuccess(const std::string& productId);
};

}  // namespace qf::store
