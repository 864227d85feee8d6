// The outside services: what they answer, how they fail, and what analytics was sent.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_services.h"
#include "services/backend/backend_manager.h"

namespace qf::drive {
namespace {

using platform::Service;
using platform::ServiceMode;

// The words a script may use for each service; a word that is not a key here ends in the Failure
// that Choose throws.
const std::map<std::string, Service> kServices = {
    {"network", Service::Network},
    {"time", Service::Time},
    {"remote", Service::Remote},
    {"backend", Service::Backend},
    {"store", Service::Store},
    {"ads", Service::Ads},
    {"app-services", Service::AppServices},
    {"analytics", Service::Analytics},
    {"reminder", Service::Reminder},
    {"review", Service::Review},
    {"share", Service::Share},
};

const std::map<std::string, ServiceMode> kModes = {
    {"ok", ServiceMode::Ok}, {"fail", ServiceMode::Fail}, {"cancel", ServiceMode::Cancel}, {"buy", ServiceMode::Buy}};

// Game() is called for its effect alone, before the current platform is read. The commands here
// that need the platform come through this function, so they keep that order.
platform::Platform& PlatformOf(Driver& driver) {
  driver.Game();
  return platform::Platform::Current();
}

template <class T>
T Choose(const std::map<std::string, T>& choices, const std::string& word, const std::string& what) {
  // Checked before at(), so that a mistyped word is reported by name instead of as a bare
  // std::out_of_range.
  if (!choices.contains(word)) throw Failure("there is no " + what + " " + word);
  return choices.at(word);
}

// `NAME [JSON]`: whether an event of that name was sent, with at least those parameters.
bool WasSent(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  const auto wanted = arguments.IsEmpty() ? nlohmann::json::object() : nlohmann::json::parse(arguments.Rest());
  for (nlohmann::json& event : nlohmann::json::parse(PlatformOf(driver).Local().analytics.SentAsJson())) {
    nlohmann::json overlaid = event["params"];
    // Laying the wanted parameters over the sent ones changes nothing exactly when each was sent
    // with that value. With {"a":1,"b":2} sent, {"a":1} matches, while {"a":3} and {"c":1} do not.
    // The overlay is shallow, so a nested object has to match whole.
    overlaid.update(wanted);
    if (event["name"] == name && overlaid == event["params"]) return true;
  }
  return false;
}

// The value need not be well formed, so that a script can play a careless operator.
const Command kRemote("remote", [](Driver& driver, Arguments& arguments) {
  driver.RequireNotStarted();
  const std::string key = arguments.Word();
  const std::string text = arguments.Rest();
  // With exceptions off, text that is not JSON gives a discarded value, which is no string, and so
  // is stored as typed. A JSON string loses its quotes and escapes: "abc" in quotes is stored as
  // abc, while 5 stays 5.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  PlatformOf(driver).Local().remoteAnswer[key] = json.is_string() ? json.get<std::string>() : text;
});

const Command kService("service", [](Driver& driver, Arguments& arguments) {
  const Service service = Choose(kServices, arguments.Word(), "service");
  const ServiceMode mode = Choose(kModes, arguments.Word(), "mode");
  // Cancel and buy are outcomes of a purchase, so any service but the store is refused them before
  // a mode is set.
  if (service != Service::Store && mode != ServiceMode::Ok && mode != ServiceMode::Fail) {
    throw Failure("only the store has that mode");
  }
  PlatformOf(driver).Faults().Set(service, mode);
});

const Command kScore("score", [](Driver&, Arguments& arguments) {
  services::BackendManager& backend = *services::BackendManager::Instance();
  if (!backend.IsLoginSuccess()) throw Failure("the player is not signed in");
  backend.LeaderboardServices().SubmitStat(services::LeaderboardType::WeeklyTournament,
                                           static_cast<int>(arguments.Number()));
});

const Command kExpectEvent("expect event", [](Driver& driver, Arguments& arguments) {
  if (!WasSent(driver, arguments)) throw Failure("no such event was sent");
});

const Command kExpectNoEvent("expect not event", [](Driver& driver, Arguments& arguments) {
  if (WasSent(driver, arguments)) throw Failure("it was sent");
});

// `NAME...`: these were sent in this order, whatever came between them.
const Command kExpectEvents("expect events", [](Driver& driver, Arguments& arguments) {
  const auto& sent = PlatformOf(driver).Local().analytics.Sent();
  // The step past each match makes a repeated name need a second event: after a, b, a the names "a
  // a" pass and "b b" fail. The throw on reaching the end keeps the step from going beyond it.
  for (auto next = sent.begin(); !arguments.IsEmpty(); ++next) {
    const std::string name = arguments.Word();
    next = std::ranges::find(next, sent.end(), name, &platform::SentEvent::name);
    if (next == sent.end()) throw Failure(name + " was not sent at that point");
  }
});

const Command kPrintEvents("print events", [](Driver& driver, Arguments&) {
  Driver::Print(PlatformOf(driver).Local().analytics.SentAsJson());
});

}  // namespace
}  // namespace qf::drive
