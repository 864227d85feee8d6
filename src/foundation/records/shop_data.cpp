/*
 * Loads and saves the shop record and searches its lists of owned products, free packs and VIP
 * passes. Searches go through a whole list in turn. Entries are handed out as references or
 * pointers into the vectors, so they hold only until that list grows or FromJson replaces it.
 */
#include "foundation/records/shop_data.h"

#include <algorithm>

#include "foundation/records/record_assets.h"
#include "foundation/records/resource_paths.h"
#include "foundation/time/time_text.h"

namespace qf::inline foundation {

ShopData& ShopData::Shared() { return SharedRecord<ShopData>(CONST::SHOP_USER_DATA_PATH); }
std::string ShopData::ToJson() const { return WriteRecord(*this); }
void ShopData::FromJson(std::string_view text) { ReadRecord(text, *this); }

// A new entry starts with Count 0 and no start time, and becomes part of the saved record at once.
ShopWatchAdsPackageDataItem& ShopWatchAdsPackageData::GetData(int order) {
  ShopWatchAdsPackageDataItem* entry = FindRow(Datas, &ShopWatchAdsPackageDataItem::Order, order);
  return entry ? *entry : Datas.emplace_back(ShopWatchAdsPackageDataItem{.Order = order});
}

VipPassData* VipPassDataList::GetFirstPackage() {
  // Compares parsed dates rather than their text; of passes with equal dates the first in the list
  // wins.
  const auto first =
      std::ranges::min_element(data, {}, [](const VipPassData& pass) { return ZKStringToDateTime(pass.purchaseDay); });
  return first == data.end() ? nullptr : &*first;
}

bool ShopData::IsContainProductID(const std::string& productId) const {
  return std::ranges::count(OwnedProductId, productId) > 0;
}

void ShopData::AddOwnedProductId(const std::string& productId) {
  // Adding an id that is already owned changes nothing.
  if (!IsContainProductID(productId)) OwnedProductId.push_back(productId);
}

std::vector<std::string> ShopData::GetVipPassProductID() const {
  std::vector<std::string> ids;
  ids.reserve(VipPassDataList.data.size());
  // Ids follow the list's order, and a product bought twice appears twice.
  for (const VipPassData& pass : VipPassDataList.data) ids.push_back(pass.productID);
  return ids;
}

}  // namespace qf::inline foundation
