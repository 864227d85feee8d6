/*
 * Gives the game an asynchronous backend by queuing each request on the disk lane, where a
 * BackendServer carries it out. The public methods only choose a server operation and its
 * arguments; Call does the rest. It checks for a simulated outage, notes the time, runs the
 * operation inside Serve and wraps value and error in one result.
 */
#include "platform/local/backend_server.h"
#include "platform/local/local_services.h"

namespace qf::platform {
namespace {

// The client's half of the local backend: hands each call to the server on the disk lane.
class LocalBackend final : public Backend {
  using Scope = BackendServer::Scope;

  // The operation's signature and the arguments are deduced apart, so an argument need not have
  // exactly the parameter's type. Arguments are taken by value because the work runs after the
  // caller has returned, when references to its strings could dangle. An operation that returns
  // nothing gets std::monostate as its value.
  template <class Result, class... Parameters, class... Arguments>
  auto Call(Result (BackendServer::*operation)(Parameters...), Arguments... arguments) {
    using Outcome = BackendResult<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>>;
    // The outage is judged when the call is made, not when its turn comes: a request already
    // queued still reaches the server. The failure travels through the disk lane too, so callers
    // get every reply the same way.
    if (context_.faults.Unreachable(Service::Backend)) {
      Outcome failure;
      failure.error = BackendError{BackendErrorCode::ServiceUnavailable, "The server cannot be reached."};
      return context_.dispatcher.Run(Dispatcher::Lane::Disk, [failure] { return failure; });
    }
    // The time is read here as well, so a request that waits in the lane is served at the moment
    // it was made.
    return context_.dispatcher.Run(Dispatcher::Lane::Disk, [=, this, now = context_.clock.UtcNow()] {
      Outcome outcome;
      // The operation stores its result in the outcome from inside Serve, while the error comes
      // from what Serve returns. Callers should look at the error before using the value.
      outcome.error = server_.Serve(now, [&] {
        if constexpr (std::is_void_v<Result>) {
          (server_.*operation)(arguments...);
        } else {
          outcome.value = (server_.*operation)(arguments...);
        }
      });
      return outcome;
    });
  }

 public:
  // Building the server only stores the reference to the files; its database member starts empty.
  explicit LocalBackend(const LocalContext& context) : context_(context), server_(context.files) {}

  BackendReply<LoginResult> Login(const LoginRequest& request) override { return Call(&BackendServer::Login, request); }
  BackendReply<std::optional<std::string>> GetDisplayName(const std::string& playerId) override {
    return Call(&BackendServer::DisplayName, playerId);
  }
  BackendReply<> UpdateDisplayName(const std::string& name) override {
    return Call(&BackendServer::SetDisplayName, name);
  }
  BackendReply<BackendData> GetPlayerData(const std::string& playerId, const std::string& key) override {
    // One server operation covers all three kinds of data, told apart by the scope.
    return Call(&BackendServer::Data, Scope::Player, playerId, key);
  }
  BackendReply<BackendData> GetReadOnlyData(const std::string& playerId, const std::string& key) override {
    return Call(&BackendServer::Data, Scope::ReadOnly, playerId, key);
  }
  BackendReply<BackendData> GetTitleData(const std::string& key) override {
    return Call(&BackendServer::Data, Scope::Title, std::string(), key);
  }
  BackendReply<> UpdatePlayerData(const BackendData& data) override {
    return Call(&BackendServer::SetPlayerData, data);
  }
  BackendReply<> UpdateStatistic(const std::string& statistic, int value) override {
    return Call(&BackendServer::AddToStatistic, statistic, value);
  }
  BackendReply<Leaderboard> GetLeaderboard(const std::string& statistic, int count,
                                           std::optional<int> version) override {
    return Call(&BackendServer::Top, statistic, count, version);
  }
  BackendReply<Leaderboard> GetOwnLeaderboardEntry(const std::string& statistic, std::optional<int> version) override {
    return Call(&BackendServer::OwnEntry, statistic, version);
  }
  BackendReply<> ExecuteFunction(const std::string& name) override { return Call(&BackendServer::Execute, name); }

 private:
  const LocalContext& context_;
  // Touched only by the work that Call queues on the disk lane. Using it directly from a public
  // method would bring in a second thread without a lock.
  BackendServer server_;
};

}  // namespace

std::unique_ptr<Backend> MakeLocalBackend(const LocalContext& context) {
  return std::make_unique<LocalBackend>(context);
}

}  // namespace qf::platform
