/*
 * Gives access to the one shared product list and writes such a list out as JSON.
 */
#include "store/purchase/product_id_config.h"

#include "foundation/records/record_assets.h"

namespace qf::store {

ProductIdConfig& ProductIdConfig::Shared() { return SharedRecord<ProductIdConfig>("Config/ProductIdConfig"); }

std::string ProductIdConfig::ToJson() const { return WriteRecord(*this); }

}  // namespace qf::store
