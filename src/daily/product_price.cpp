/*
 * Waits for the store to have prices, then looks one up by product id.
 */
#include "daily/product_price.h"

#include "store/purchase/iap_handle.h"

namespace qf::daily {
namespace {
constexpr int kFramesBeforeLookUp = 5;
}

// The id is a copy, as the caller's may be gone after the waits.
Task<std::string> LookUpPrice(std::string productId) {
  co_await DelayFrames(kFramesBeforeLookUp);
  co_await store::IAPHandle::WhenPriced();
  const auto& prices = store::IAPHandle::Instance()->ProductsMetadata();
  const auto price = prices.find(productId);
  co_return price == prices.end() ? std::string() : price->second;
}

}  // namespace qf::daily
