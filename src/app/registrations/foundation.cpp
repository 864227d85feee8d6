/*
 * Puts audio, scene loading, pooling and user data in the container as components. The item record
 * is handed over as an instance, because it already exists as a shared object.
 */
#include "app/registrations/registrations.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/inventory/user_data_manager.h"
#include "foundation/pool/pool_manager.h"
#include "foundation/records/item_so.h"
#include "foundation/startup/scene_loader.h"

namespace qf::app {

void RegisterFoundation(Container& container) {
  container.RegisterComponent<AudioManager>();
  container.RegisterComponent<SceneLoader>();
  container.RegisterComponent<PoolManager>();
  container.RegisterComponent<UserDataManager>();
  container.RegisterInstance(ItemSO::Shared());
}

}  // namespace qf::app
