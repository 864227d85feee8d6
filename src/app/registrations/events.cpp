#include "app/registrations/registrations.h"

namespace qf::app {

void RegisterEvents(Container&) {}

}  // namespace qf::app
