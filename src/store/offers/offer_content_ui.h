#pragma once

#include "engine/scene/component.h"
#include "foundation/records/shop_packages.h"
#include "services/analytics/iap_request.h"

namespace qf::store {

// The decorated card of one holiday or sale. Its animations and effects are the template's, and run while it is active.
class OfferContentUI : public Component {
 public:
  // An empty discount hides the badge.
  void Sell(const ShopPackage& package, const services::IAPRequest& request, const std::string& discount);
};

}  // namespace qf::store
