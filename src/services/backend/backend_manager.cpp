/*
 * Signs the player in when the manager is made, then holds the player's id, ticket and name for
 * other code. The login result is stored first, because the requests after it need the player id.
 * A new account gets a generated name; for an existing one the backend is asked whether the player
 * ever changed their name and whether a prize is waiting, and either answer may light the
 * tournament badge. A name change touches the local state only after the backend accepts it.
 */
#include "services/backend/backend_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/singleton.h"
#include "foundation/bus/event_bus.h"
#include "foundation/records/record_json.h"
#include "foundation/startup/scene_loader.h"
#include "platform/platform.h"
#include "services/network/network_service.h"
#include "ui/ui_manager.h"

namespace qf::services {
namespace {

constexpr char kHasChangedNameKey[] = "HasChangedName";
constexpr char kYes[] = "Y";
constexpr int kPlayerNumberLimit = 100000;

platform::Backend& Backend() { return platform::Platform::Current().Backend(); }

// A quick login would otherwise light the badge before the home page is there to hear of it.
Task<> LightTournamentBadge() {
  // Without a SceneLoader there is no loading to wait for.
  co_await Until([] { return !SceneLoader::HasInstance() || SceneLoader::Instance()->IsLoadingDone(); });
  Broadcast<ListenType::UserHasTournamentReward>(true);
}

}  // namespace

// The fallback builds the manager, whose constructor sets instance_, so later calls take the first
// branch.
BackendManager* BackendManager::Instance() { return instance_ ? instance_.Get() : &Singleton<BackendManager>(); }

BackendManager::BackendManager() {
  if (instance_) {
    log::Warning("An instance of BackendManager already exists. Please check the script.");
    return;
  }
  instance_ = this;
  Run(AuthenticateAsync());
}

Task<> BackendManager::AuthenticateAsync() {
  co_await Until(ZKNetworkService::IsOnline);
  authenticatable_.Authenticate(
      AuthTypes::Silent, [this](const platform::LoginResult& result) { Run(OnPostLoginProcessAsync(result)); },
      [this] { isLoginSuccess_ = false; });
}

// The result is taken by value: the copy lives in the coroutine, while a reference to the login
// reply could dangle once the callback returns.
Task<> BackendManager::OnPostLoginProcessAsync(platform::LoginResult result) {
  // A login that succeeds but brings no player id counts as failed.
  isLoginSuccess_ = !result.playerId.empty();
  if (!isLoginSuccess_) {
    log::Warning("Failed to authenticate user");
    co_return;
  }
  playerId_ = result.playerId;
  sessionTicket_ = result.sessionTicket;

  if (result.newlyCreated) {
    // The player did not choose this name, so `true` keeps it from being recorded as a change.
    UpdateDisplayName("Player" + std::to_string(Random::Game().Range(1, kPlayerNumberLimit)), true);
    hasChangedName_ = false;
    OnCheckUserHasChangedName(false);
  } else {
    // Both are started without being awaited, so the name lookup below does not hang on their
    // outcome.
    Run(CheckUserHasChangedName());
    Run(CheckTournamentRewardAsync());
  }

  std::string name = co_await authenticatable_.GetPlayerDisplayNameAsync();
  // An empty answer must not wipe a name that UpdateDisplayName has stored in the meantime.
  if (!name.empty()) displayName_ = std::move(name);
}

Task<> BackendManager::CheckUserHasChangedName() {
  const auto reply = Backend().GetPlayerData(playerId_, kHasChangedNameKey);
  auto answer = co_await reply.Wait();
  // After an error nothing is announced and the flag keeps its value.
  if (!answer.Ok()) co_return;
  hasChangedName_ = answer.value[kHasChangedNameKey] == kYes;
  OnCheckUserHasChangedName(hasChangedName_);
  if (!hasChangedName_) co_await LightTournamentBadge();
}

Task<> BackendManager::CheckTournamentRewardAsync() {
  const int place = co_await GetTournamentPrizePosition();
  if (place != 0) co_await LightTournamentBadge();
}

void BackendManager::UpdateDisplayName(std::string name, bool ignoreUpdateUserData, Action onDone,
                                       ErrorCallback onFailed) {
  Backend().UpdateDisplayName(name).Then(this, [=, this](const auto& result) {
    if (!result.Ok()) {
      if (onFailed) onFailed(*result.error);
      return;
    }
    // With the change already on record, onDone can run now; a first change calls back only when
    // its record is written.
    if (hasChangedName_) {
      if (onDone) onDone();
    } else if (!ignoreUpdateUserData) {
      SetHasChangedNameUserData(onDone, onFailed);
    }
    // Handlers should use the argument, since DisplayName() gives the old name until the next
    // line.
    OnChangedName(name);
    displayName_ = name;
  });
}

void BackendManager::SetHasChangedNameUserData(Action onDone, ErrorCallback onFailed) {
  Backend().UpdatePlayerData({{kHasChangedNameKey, kYes}}).Then(this, [=, this](const auto& result) {
    if (!result.Ok()) {
      if (onFailed) onFailed(*result.error);
      return;
    }
    // Set before the callbacks, so that they already see HasChangedName() as true.
    hasChangedName_ = true;
    if (onDone) onDone();
    OnCheckUserHasChangedName(true);
  });
}

void BackendManager::ClaimReward(Action callback) {
  const Handle<ui::BaseUIManager> ui = ui::BaseUIManager::Instance();
  ui->LoadSpinner();
  Backend().ExecuteFunction(BackendLeaderboardServices::kClaimFunction).Then(this, [=](const auto& result) {
    if (result.Ok() && callback) log::Guarded("ClaimReward", callback);
    // Reached on success and on failure, so the spinner does not stay up after an error.
    ui->UnloadSpinner();
    if (result.Ok()) return;
    const std::map<std::string, std::string> report = {{"Error", std::to_string(static_cast<int>(result.error->code))},
                                                       {"ErrorMessage", result.error->errorMessage}};
    log::Error("{}", ToJson(report));
  });
}

}  // namespace qf::services
