#pragma once

#include <functional>
#include <string>

#include "engine/core/signal.h"
#include "engine/task/actor.h"
#include "platform/backend.h"

namespace qf::services {

enum class AuthTypes { None, Silent };

// Signs the player in to the cloud backend. Any callback may be empty.
class IAuthenticatable {
 public:
  using LoginCallback = std::function<void(const platform::LoginResult&)>;

  virtual ~IAuthenticatable() = default;

  virtual void Authenticate(AuthTypes type, LoginCallback callbackOnSuccess, Action callbackOnFail) = 0;
  // Empty when the profile has no name yet, or cannot be read.
  virtual Task<std::string> GetPlayerDisplayNameAsync() = 0;
};

// Signs in with the device id, with no account screen; the first login makes the account.
class BackendAuthenticateServices final : public IAuthenticatable, public Actor {
 public:
  void Authenticate(AuthTypes type, LoginCallback callbackOnSuccess, Action callbackOnFail) override;
  Task<std::string> GetPlayerDisplayNameAsync() override;

 private:
  static Task<> AnoynymousLogin(LoginCallback callbackOnSuccess, Action callbackOnFail);
};

}  // namespace qf::services
