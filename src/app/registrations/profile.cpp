#include "app/registrations/registrations.h"

namespace qf::app {

void RegisterProfile(Container&) {}

}  // namespace qf::app
