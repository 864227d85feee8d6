/*
 * Registers nothing: the container passed in is left as it was.
 */
#include "app/registrations/registrations.h"

namespace qf::app {

void RegisterDevtools(Container&) {}

}  // namespace qf::app
