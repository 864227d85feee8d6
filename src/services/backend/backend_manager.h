#pragma once

#include <functional>
#include <string>

#include "services/backend/authenticate_services.h"
#include "services/backend/leaderboard_services.h"

namespace qf::services {

// The game's one connection to the cloud backend. It signs the device in from the moment it is made; a failed login is
// not tried again in that run. Callers use the backend only while IsLoginSuccess.
class BackendManager : public Actor {
 public:
  using ErrorCallback = std::function<void(const platform::BackendError&)>;

  // The backend accepted a new name.
  static inline Signal<const std::string&> OnChangedName;
  // It has become known whether the player ever changed their name.
  static inline Signal<bool> OnCheckUserHasChangedName;

  // Made on first use; it ends with the engine.
  static BackendManager* Instance();
  // A second one only warns, and stays signed out.
  BackendManager();

  bool IsLoginSuccess() const { return isLoginSuccess_; }
  const std::string& PlayerId() const { return playerId_; }
  const std::string& SessionTicket() const { return sessionTicket_; }
  // Empty until known.
  const std::string& DisplayName() const { return displayName_; }
  bool HasChangedName() const { return hasChangedName_; }
  IAuthenticatable& Authenticatable() { return authenticatable_; }
  ILeaderboardServices& LeaderboardServices() { return leaderboardServices_; }

  // With `ignoreUpdateUserData` a first change does not count as one and calls nothing back on success. Otherwise
  // exactly one of the two callbacks comes.
  void UpdateDisplayName(std::string name, bool ignoreUpdateUserData, Action onDone = {}, ErrorCallback onFailed = {});

  // The place, from 1, of a waiting prize; 0 for none.
  Task<int> GetTournamentPrizePosition() { return leaderboardServices_.GetTournamentPrizePosition(); }
  // Shows the busy spinner meanwhile, and calls back on success only.
  void ClaimReward(Action callback);

 private:
  Task<> AuthenticateAsync();
  Task<> OnPostLoginProcessAsync(platform::LoginResult result);
  Task<> CheckUserHasChangedName();
  Task<> CheckTournamentRewardAsync();
  void SetHasChangedNameUserData(Action onDone, ErrorCallback onFailed);

  static inline Handle<BackendManager> instance_;

  BackendAuthenticateServices authenticatable_;
  BackendLeaderboardServices leaderboardServices_;
  std::string playerId_;
  std::string sessionTicket_;
  std::string displayName_;
  bool hasChangedName_ = false;
  bool isLoginSuccess_ = false;
};

}  // namespace qf::services
