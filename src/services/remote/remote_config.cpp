/*
 * Reads the remote values and hands each to the overlay registered for its key. Init first applies
 * what the service already holds, then fetches if the dependencies are available, and applies
 * everything again after a successful fetch. SetInitSuccess marks the end of the attempt, even a
 * failed one, so that waiting code can go on. The level texts take a second path: they are stored
 * during a pass and broadcast only once their listeners exist.
 */
#include "services/remote/remote_config.h"

#include <charconv>

#include "foundation/bus/event_bus.h"
#include "foundation/records/enum_names.h"
#include "foundation/scope/wake_order.h"
#include "foundation/startup/app_services_initializer.h"
#include "foundation/time/time_text.h"
#include "platform/platform.h"
#include "platform/remote_config.h"

namespace qf::services {
namespace {

// Kept outside the component, so that overlays can be registered before a ZKRemoteConfig exists.
struct Overlays {
  std::map<RemoteConfigKey, ZKRemoteConfig::Overlay> byKey;
};

// These texts go to the level control as they are.
constexpr std::pair<RemoteConfigKey, void (*)(const std::string&)> kLevelTexts[] = {
    {RemoteConfigKey::level_config, Broadcast<ListenType::RemoteConfigLevelConfigComplete>},
    {RemoteConfigKey::level_default_order, Broadcast<ListenType::RemoteConfigLevelDefaultOrderComplete>},
    {RemoteConfigKey::level_daily_challenge_order, Broadcast<ListenType::RemoteConfigLevelDailyChallengeOrderComplete>},
};

platform::RemoteConfig& Service() { return platform::Platform::Current().RemoteConfig(); }

std::string TextOf(platform::Instant instant) {
  const std::chrono::duration<double> sinceEpoch = instant.time_since_epoch();
  return DateTimeToSring(DateTime::FromUnixSeconds(sinceEpoch.count()));
}

template <class Number>
Number ParseOrZero(const std::string& text) {
  Number value = 0;
  const char* end = text.data() + text.size();
  // The whole text must be a number: "12" gives 12, while "12px" gives 0, and so does "1.5" read
  // as an int. Empty and out-of-range texts also give 0.
  return std::from_chars(text.data(), end, value).ptr == end ? value : 0;
}

// Remote text is outside input: whatever it makes a reader throw is an error to log, not a fault of ours.
void LogFailureOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    log::Error("Remote config load data {}", error.what());
  }
}

}  // namespace

QF_COMPONENT(ZKRemoteConfig);

void ZKRemoteConfig::Register(RemoteConfigKey key, Overlay overlay) {
  // A second overlay for the same key replaces the first.
  Singleton<Overlays>().byKey[key] = std::move(overlay);
  // Once a pass has begun, a late overlay gets its value right away. Before that, the first
  // GetValues will reach it.
  if (HasInstance() && Instance()->applied_) LogFailureOf([key] { Instance()->Apply(key); });
}

int ZKRemoteConfig::WakeOrder() const { return wake_order::kServices; }

void ZKRemoteConfig::Awake() {
  if (!CheckInstance()) return;
  auto& check = AppServicesInitializer::Get();
  // The check may be over before this component wakes; its status is then read directly instead of
  // waiting for the signal.
  if (check.IsChecked()) {
    Init(check.DependencyStatus());
  } else {
    check.DependenciesChecked.Connect(this, &ZKRemoteConfig::Init);
  }
}

void ZKRemoteConfig::Start() { Run(AwaitListeners()); }

// The game modes listen from their start step. Lists sent any earlier would be lost, and a player beyond the shipped
// list would be cut back to its end.
Task<> ZKRemoteConfig::AwaitListeners() {
  co_await NextFrame();
  // From now on GetValues broadcasts the level texts itself; those stored by earlier passes go out
  // on the next line.
  listenersExist_ = true;
  BroadcastLevelTexts();
}

void ZKRemoteConfig::Init(platform::DependencyStatus status) {
  // Runs before the fetch, so the values at hand are in use while the network answers, and stay in
  // use if it fails.
  GetValues();
  if (status == platform::DependencyStatus::Available) {
    Run(Fetch());
  } else {
    SetInitSuccess();
  }
}

Task<> ZKRemoteConfig::Fetch() {
  using platform::FetchFailureReason;
  using platform::FetchStatus;

  Service().SetDefaults({});
  const auto fetch = Service().Fetch(std::chrono::seconds(0));
  const platform::FetchInfo info = co_await fetch.Wait();
  log::Info("{}",
            info.status == FetchStatus::Failure ? "Fetch encountered an error." : "Fetch completed successfully!");

  if (info.status == FetchStatus::Success) {
    // Awaited before GetValues, so that the second pass comes after the activation is done.
    co_await Service().Activate().Wait();
    log::Info("Remote data loaded and ready (last fetch time {}).", TextOf(info.fetchTime));
    GetValues();
    // Comes after GetValues, so that handlers of OnInitSuccess find the new values applied.
    SetInitSuccess();
    log::Info("remote config fetch data success");
    co_return;
  }

  if (info.status == FetchStatus::Pending) {
    log::Info("Latest Fetch call still pending.");
  } else if (info.failureReason == FetchFailureReason::Throttled) {
    log::Info("Fetch throttled until {}", TextOf(info.throttledEndTime));
  } else if (info.failureReason == FetchFailureReason::Error) {
    log::Info("Fetch failed for unknown reason");
  }
  // No new values came, but those who wait in WhenFinal must still be released.
  SetInitSuccess();
}

void ZKRemoteConfig::SetInitSuccess() {
  // The flag is set before the signal goes out, and its old value decides, so repeated calls
  // signal only once.
  if (!std::exchange(initSuccess_, true)) OnInitSuccess();
}

Task<> ZKRemoteConfig::WhenFinal() {
  // The search covers the time before the component has become the instance. With no manager at
  // all, the task ends at once.
  const Handle<ZKRemoteConfig> manager = HasInstance() ? Instance() : Scene::FindActive<ZKRemoteConfig>();
  while (manager && !manager->InitSuccess()) co_await NextFrame();
}

// A malformed key ends the pass: the keys after it keep their values.
void ZKRemoteConfig::GetValues() {
  applied_ = true;
  LogFailureOf([this] {
    // Keys are applied in the order of the enum, which therefore decides which ones a malformed
    // value holds back.
    for (const auto& key : kEnumMembers<RemoteConfigKey>) Apply(key.value);
  });
  if (listenersExist_) BroadcastLevelTexts();
}

void ZKRemoteConfig::Apply(RemoteConfigKey key) {
  const std::string text = GetStringValue(EnumName(key));
  for (const auto& [levelKey, broadcast] : kLevelTexts) {
    // Empty texts are stored too, so a level text that has been emptied remotely replaces the
    // older one and is not sent again.
    if (key == levelKey) levelTexts_[key] = text;
  }
  const auto& overlays = Singleton<Overlays>().byKey;
  const auto overlay = overlays.find(key);
  // An empty text does not reach the overlay, which leaves its target as it was.
  if (overlay != overlays.end() && !text.empty()) overlay->second(text);
}

void ZKRemoteConfig::BroadcastLevelTexts() {
  for (const auto& entry : kLevelTexts) {
    const std::string& text = levelTexts_[entry.first];
    // Each text has its own guard, so a listener that throws on one does not hold back the others.
    if (!text.empty()) LogFailureOf([&] { entry.second(text); });
  }
}

std::string ZKRemoteConfig::GetStringValue(const std::string& key) { return Service().GetString(key); }

int ZKRemoteConfig::GetIntValue(const std::string& key) { return ParseOrZero<int>(GetStringValue(key)); }

float ZKRemoteConfig::GetFloatValue(const std::string& key) { return ParseOrZero<float>(GetStringValue(key)); }

bool ZKRemoteConfig::GetBoolValue(const std::string& key) {
  const std::string text = GetStringValue(key);
  // Case counts: "True" and "yes" are false, and so is an empty text.
  return text == "true" || text == "1";
}

}  // namespace qf::services
