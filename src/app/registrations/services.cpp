/*
 * Registers the analytics manager and the network service, and ties the game and analytics records
 * to their remote keys.
 */
#include "app/registrations/registrations.h"
#include "foundation/records/game_config.h"
#include "services/analytics/analytics_config.h"
#include "services/analytics/analytics_manager.h"
#include "services/network/network_service.h"
#include "services/remote/remote_record.h"

namespace qf::app {

void RegisterServices(Container& container) {
  using namespace services;

  // One registration answers for all of these interfaces, so code that knows only one of them
  // still reaches the same manager.
  container.RegisterComponent<AnalyticsManager>()
      .As<InventoryReporter>()
      .As<LoadErrorReporter>()
      .As<LoadingReporter>()
      .As<ui::NavigationReporter>();
  container.RegisterComponent<ZKNetworkService>().As<NetworkStatus>();

  RegisterRemoteRecord(RemoteConfigKey::game_config, GameConfig::Shared());
  RegisterRemoteRecord(RemoteConfigKey::analytics_config, AnalyticsConfig::Shared());
}

}  // namespace qf::app
