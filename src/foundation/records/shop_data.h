#pragma once

#include "foundation/records/record.h"

namespace qf::inline foundation {

// Today's use of one free pack.
struct ShopWatchAdsPackageDataItem {
  int Order = 0;  // the pack's key
  int Count = 0;
  std::string StartCountTime;  // device time of the last advert
};
BOOST_DESCRIBE_STRUCT(ShopWatchAdsPackageDataItem, (), (Order, Count, StartCountTime))

struct ShopWatchAdsPackageData {
  std::vector<ShopWatchAdsPackageDataItem> Datas;

  // Appends an entry for a pack that has none.
  ShopWatchAdsPackageDataItem& GetData(int order);
};
BOOST_DESCRIBE_STRUCT(ShopWatchAdsPackageData, (), (Datas))

// One bought VIP pass.
struct VipPassData {
  std::string purchaseDay;
  std::string productID;
  std::string startDay;
  std::string endDay;
  std::string lastTimeClaimDailyReward;
};
BOOST_DESCRIBE_STRUCT(VipPassData, (), (purchaseDay, productID, startDay, endDay, lastTimeClaimDailyReward))

struct VipPassDataList {
  std::vector<VipPassData> data;

  // The pass that was bought first, or null.
  VipPassData* GetFirstPackage();
};
BOOST_DESCRIBE_STRUCT(VipPassDataList, (), (data))

// The saved shop record.
struct ShopData : ZKDataAsset {
  std::vector<std::string> OwnedProductId;
  ShopWatchAdsPackageData WatchAdsPackageData;
  foundation::VipPassDataList VipPassDataList;

  bool IsContainProductID(const std::string& productId) const;
  void AddOwnedProductId(const std::string& productId);
  std::vector<std::string> GetVipPassProductID() const;

  static ShopData& Shared();
  void Reset() override { *this = {}; }
  std::string ToJson() const override;
  void FromJson(std::string_view text) override;
};
BOOST_DESCRIBE_STRUCT(ShopData, (), (OwnedProductId, WatchAdsPackageData, VipPassDataList))

}  // namespace qf::inline foundation
