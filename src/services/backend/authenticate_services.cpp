/*
 * Signs the device in to the backend and reads the player's display name, each in a coroutine that
 * waits for a backend reply. The outcome of a login reaches the caller only through one of the two
 * callbacks. The name lookup takes the player id from BackendManager, so it belongs after a login
 * whose id is already stored there.
 */
#include "services/backend/authenticate_services.h"

#include "engine/core/log.h"
#include "platform/platform.h"
#include "services/backend/backend_manager.h"
#include "services/network/network_service.h"

namespace qf::services {

using platform::Platform;

void BackendAuthenticateServices::Authenticate(AuthTypes type, LoginCallback callbackOnSuccess, Action callbackOnFail) {
  // None ends here: no login starts and neither callback runs.
  if (type == AuthTypes::None) return log::Warning("Calling authenticating with type of None");
  Run(AnoynymousLogin(std::move(callbackOnSuccess), std::move(callbackOnFail)));
}

Task<> BackendAuthenticateServices::AnoynymousLogin(LoginCallback callbackOnSuccess, Action callbackOnFail) {
  // This wait has no time limit, so while the device is offline neither callback comes.
  co_await Until(ZKNetworkService::IsOnline);

  Platform& platform = Platform::Current();
  const platform::DeviceInfo& device = platform.Device();
  const auto reply = platform.Backend().Login({.titleId = platform.Settings().backendTitleId,
                                               .deviceModel = device.model,
                                               .operatingSystem = device.operatingSystem,
                                               .deviceId = device.id,
                                               .createAccount = true});
  const auto login = co_await reply.Wait();
  if (login.Ok()) {
    if (callbackOnSuccess) callbackOnSuccess(login.value);
  } else {
    if (callbackOnFail) callbackOnFail();
    log::Error("Backend login: {}", login.error->errorMessage);
  }
}

Task<std::string> BackendAuthenticateServices::GetPlayerDisplayNameAsync() {
  const auto reply = Platform::Current().Backend().GetDisplayName(BackendManager::Instance()->PlayerId());
  const auto profile = co_await reply.Wait();
  if (!profile.Ok()) log::Warning("Backend profile: {}", profile.error->errorMessage);
  // After an error this still returns normally; BackendManager ignores an empty name.
  co_return profile.value.value_or("");
}

}  // namespace qf::services
