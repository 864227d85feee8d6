#include "app/registrations/registrations.h"
#include "events/nut_fest/nut_fest_manager.h"

namespace qf::app {

void RegisterEvents(Container& container) {
  container.RegisterComponent<events::NutFestManager>().As<gameplay::FreePackageWindow>();
}

}  // namespace qf::app
