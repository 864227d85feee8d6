#include "app/registrations/registrations.h"

namespace qf::app {

void RegisterScreens(Container&) {}

}  // namespace qf::app
