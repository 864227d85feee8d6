#include "app/registrations/registrations.h"
#include "screens/hud/hud_views.h"

namespace qf::app {

void RegisterScreens(Container& container) {
  container.RegisterService<screens::HudViews>().As<gameplay::LevelViews>();
}

}  // namespace qf::app
