#include "app/registrations/registrations.h"

namespace qf::app {

void RegisterDaily(Container&) {}

}  // namespace qf::app
