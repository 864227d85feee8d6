#pragma once

#include "foundation/records/shop_packages.h"

namespace qf::store {

// Trades coins for tickets.
class ExchangeManager {
 public:
  // Ends in `ExchangeSuccess`, or in a toast when the coins do not suffice.
  static void Change(const ExchangePackage& package);
};

}  // namespace qf::store
