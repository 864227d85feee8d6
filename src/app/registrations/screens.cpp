/*
 * Registers the HUD views as the LevelViews that gameplay asks for, and ties the out-of-moves
 * record to its remote key.
 */
#include "app/registrations/registrations.h"
#include "screens/hud/hud_views.h"
#include "screens/out_of_moves/out_of_moves_event_config.h"
#include "services/remote/remote_record.h"

namespace qf::app {

void RegisterScreens(Container& container) {
  container.RegisterService<screens::HudViews>().As<gameplay::LevelViews>();
  RegisterRemoteRecord(services::RemoteConfigKey::out_of_moves_event, screens::OutOfMovesEventConfig::Shared());
}

}  // namespace qf::app
