#include "app/registrations/registrations.h"
#include "profile/player_profile_service.h"

namespace qf::app {

void RegisterProfile(Container& container) {
  // Eager, so that it hears every cosmetic item that is granted.
  container.RegisterService<profile::PlayerProfileService>().Eager();
}

}  // namespace qf::app
