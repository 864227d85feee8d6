/*
 * Trades coins for tickets inside the game, without the store. The package and the balance are
 * checked before anything changes; then coins go, tickets come, and the broadcast follows last,
 * when both are booked.
 */
#include "store/shop/exchange_manager.h"

#include "foundation/bus/event_bus.h"
#include "foundation/records/currency_names.h"
#include "services/analytics/analytics_manager.h"
#include "ui/ui_manager.h"

namespace qf::store {

void ExchangeManager::Change(const ExchangePackage& package) {
  // A price of 0 is allowed. A negative one has to stop here, because the balance check would let
  // it pass: 0 coins is not less than -5.
  if (package.coinAmount < 0 || package.itemAmount <= 0) {
    return log::Error("An exchange of {} coins for {} tickets makes no sense", package.coinAmount, package.itemAmount);
  }
  UserDataManager& player = *UserDataManager::Instance();
  if (player.GetAmountItem(ItemType::Coin) < package.coinAmount) return ui::ShowToast("Not enough coins");

  const ResourceData source{EventSource::exchange_pack, EventSourceType::exchange};
  player.UseItem(ItemType::Coin, package.coinAmount, source, false);
  player.Claim(package.item, package.itemAmount, source);

  services::AnalyticsManager& analytics = *services::AnalyticsManager::Instance();
  analytics.VL_Track_Soft_Currency("ShopExchangePackUI", SpendName::coin, package.coinAmount, ToEarnName(package.item),
                                   package.itemAmount);
  analytics.SetUserProperties();
  Broadcast<ListenType::ExchangeSuccess>(package);
}

}  // namespace qf::store
