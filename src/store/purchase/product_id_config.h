#pragma once

#include "foundation/records/shop_packages.h"

namespace qf::store {

struct ProductId {
  StorePlatform platform = StorePlatform::BothAndroidAndIOS;
  std::string productId;
  PackageType packageType = PackageType::Consumable;
};
BOOST_DESCRIBE_STRUCT(ProductId, (), (platform, productId, packageType))

// Every product that is registered with the store. Nothing else can be bought.
struct ProductIdConfig : ZKConfigAsset {
  std::vector<ProductId> iaps;

  static ProductIdConfig& Shared();
  std::string ToJson() const override;
};
BOOST_DESCRIBE_STRUCT(ProductIdConfig, (), (iaps))

}  // namespace qf::store
