#include "app/registrations/registrations.h"

namespace qf::app {

void RegisterServices(Container&) {}

}  // namespace qf::app
