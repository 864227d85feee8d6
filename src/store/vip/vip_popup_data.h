#pragma once

#include "foundation/records/item.h"
#include "foundation/records/offer_records.h"

namespace qf::store {

class VipPassDailyRewardPopup;
class VipPassOfferPopup;

struct VipPassOfferPopupData {
  OfferPopupType type = OfferPopupType::VipPass30Day;
  std::string eventSource;  // the offer queue that opened it
};

struct VipPassDailyRewardPopupData {
  std::vector<Item> items;
  std::string productID;  // of the pass that they belong to
};

}  // namespace qf::store
