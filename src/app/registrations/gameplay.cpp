#include "app/registrations/registrations.h"

namespace qf::app {

void RegisterGameplay(Container&) {}

}  // namespace qf::app
