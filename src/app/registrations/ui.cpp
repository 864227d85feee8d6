#include "app/registrations/registrations.h"

namespace qf::app {

void RegisterUi(Container&) {}

}  // namespace qf::app
