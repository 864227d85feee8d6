#pragma once

#include <string>

namespace qf::store {

// Reports that the player is looking at things for sale: on the shop page, or in an offer.
void LogShopView(const std::string& sourceName);

}  // namespace qf::store
