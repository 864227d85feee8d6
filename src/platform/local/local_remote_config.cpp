#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/local/json_file.h"
#include "platform/local/local_services.h"
#include "platform/remote_config.h"
#include "platform/web.h"

namespace qf::platform {
namespace {

using Values = RemoteValues;

constexpr char kFileName[] = "remote_config.json";
constexpr int kTooManyRequests = 429;
// For a server that throttles without saying for how long.
constexpr std::chrono::seconds kDefaultThrottle{60};
// The shop and the offers wait for the fetch, so it gives up sooner than other requests.
constexpr double kFetchTimeLimit = 5;
// Far beyond any record of ours. Writing JSON out recurses, so deeper texts are refused while they are read.
constexpr int kMaxDepth = 64;

// A member that is not a string stands for its own JSON text, so that operators need not escape it.
std::optional<Values> ParseValues(const std::string& body) {
  bool tooDeep = false;
  const auto checkDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    tooDeep |= depth > kMaxDepth;
    return !tooDeep;
  };
  const Json json = Json::parse(body, checkDepth, false);
  if (tooDeep || !json.is_object()) return std::nullopt;
  Values values;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : ToText(value);
  }
  return values;
}

// One JSON object from the set address. With no address a fetch brings `answer`, or else nothing new.
class LocalRemoteConfig final : public RemoteConfig {
 public:
  LocalRemoteConfig(const LocalContext& context, Web& web, const Values& answer)
      : context_(context), web_(web), answer_(answer) {
    LoadJsonFile(context, kFileName, [this](const Json& json) { active_ = json.get<Values>(); });
  }

  void SetDefaults(Values defaults) override { defaults_ = std::move(defaults); }

  Reply<FetchInfo> Fetch(std::chrono::seconds cacheLifetime) override {
    const Instant now = context_.clock.UtcNow();
    const bool fresh = info_.status == FetchStatus::Success && now < info_.fetchTime + cacheLifetime;
    if (fresh || now < info_.throttledEndTime) return context_.dispatcher.Answer(info_);

    info_.status = FetchStatus::Pending;
    Reply<FetchInfo> reply;
    const auto finish = [this, reply](const WebResponse& response) {
      Receive(response);
      reply.Resolve(info_);
    };
    if (context_.faults.Unreachable(Service::Remote)) {
      context_.dispatcher.Answer(WebResponse{.error = "The server does not answer"}).Then(finish);
    } else if (context_.settings.remoteConfigUrl.empty()) {
      context_.dispatcher
          .Answer(WebResponse{.result = WebResult::Success, .body = ToText(answer_.empty() ? active_ : answer_)})
          .Then(finish);
    } else {
      web_.Get(context_.settings.remoteConfigUrl, kFetchTimeLimit).Then(finish);
    }
    return reply;
  }

  FetchInfo LastFetch() const override { return info_; }

  Reply<bool> Activate() override {
    const bool any = fetched_.has_value();
    if (any && *fetched_ != active_) {
      active_ = std::move(*fetched_);
      SaveJsonFile(context_, kFileName, active_);
    }
    fetched_.reset();
    return context_.dispatcher.Answer(any);
  }

  std::string GetString(const std::string& key) const override {
    for (const Values* values : {&active_, &defaults_}) {
      if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
  }

 private:
  void Receive(const WebResponse& response) {
    const Instant now = context_.clock.UtcNow();
    if (response.status == kTooManyRequests) {
      const std::chrono::seconds wait(response.retryAfterSeconds);
      info_.throttledEndTime = now + (wait.count() > 0 ? wait : kDefaultThrottle);
      return Fail(FetchFailureReason::Throttled, response.error);
    }
    if (!response.Ok()) return Fail(FetchFailureReason::Error, response.error);
    auto values = ParseValues(response.body);
    if (!values) return Fail(FetchFailureReason::Invalid, "The answer is not a JSON object");
    fetched_ = std::move(values);
    info_.status = FetchStatus::Success;
    info_.fetchTime = now;
  }

  void Fail(FetchFailureReason reason, std::string_view why) {
    log::Warning("Remote configuration: {}", why);
    info_.status = FetchStatus::Failure;
    info_.failureReason = reason;
  }

  const LocalContext& context_;
  Web& web_;
  const Values& answer_;
  Values defaults_;
  Values active_;
  std::optional<Values> fetched_;
  FetchInfo info_;
};

}  // namespace

std::unique_ptr<RemoteConfig> MakeLocalRemoteConfig(const LocalContext& context, Web& web, const RemoteValues& answer) {
  return std::make_unique<LocalRemoteConfig>(context, web, answer);
}

}  // namespace qf::platform
