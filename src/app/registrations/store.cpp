#include "app/registrations/registrations.h"

namespace qf::app {

void RegisterStore(Container&) {}

}  // namespace qf::app
