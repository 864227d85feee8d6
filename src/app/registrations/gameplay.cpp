/*
 * Registers the game manager, which services can also reach as their PlayModeSource.
 */
#include "app/registrations/registrations.h"
#include "gameplay/control/game_manager.h"

namespace qf::app {

void RegisterGameplay(Container& container) {
  container.RegisterComponent<gameplay::GameManager>().As<services::PlayModeSource>();
}

}  // namespace qf::app
