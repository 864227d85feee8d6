#include "foundation/records/shop_data.h"

#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"

namespace qf::inline foundation {

ShopData& ShopData::Shared() { return SharedRecord<ShopData>(CONST::SHOP_USER_DATA_PATH); }
std::string ShopData::ToJson() const { return WriteRecord(*this); }
void ShopData::FromJson(std::string_view text) { ReadRecord(text, *this); }

}  // namespace qf::inline foundation
