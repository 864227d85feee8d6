/*
 * Passes events on to the analytics services and provides the level and mode that event builders
 * read. Awake creates two of the services and reads the unlock levels; Start then waits for both
 * to initialize and counts the first sessions. Each LogEvent overload ends in Send, which writes
 * to the console outside a release build and otherwise feeds all three services.
 */
#include "services/analytics/analytics_manager.h"

#include <algorithm>
#include <climits>

#include "foundation/records/build_config.h"
#include "foundation/records/game_config.h"
#include "foundation/records/user_data.h"
#include "foundation/scope/container.h"
#include "foundation/scope/wake_order.h"
#include "platform/platform.h"
#include "platform/stored_settings.h"

namespace qf::services {
namespace {

constexpr char kSessionCountKey[] = "data_session_count_path";
constexpr int kCountedSessions = 7;
// The first service refuses longer names.
constexpr std::size_t kMaxEventNameLength = 40;

// Narrows a parameter value to the kinds the app services take: integers and bools become 64-bit
// integers, enum members their names, prices their text, and a missing value an empty string.
// EventMap::ToJson differs, as it writes an enum member's number.
struct ToTypedValue {
  using Typed = decltype(platform::TypedParameter::value);

  Typed operator()(std::monostate) const { return std::string(); }
  Typed operator()(std::integral auto value) const { return std::int64_t{value}; }
  Typed operator()(std::floating_point auto value) const { return double{value}; }
  Typed operator()(const std::string& value) const { return value; }
  Typed operator()(const platform::EnumValue& value) const { return value.name; }
  Typed operator()(platform::Money value) const { return value.ToString(); }
};

// A booster without a row gets 0, so SetUserProperties holds back its amount at no level from 0
// up.
int UnlockLevelOf(BoosterType type) {
  const auto* row = FindRow(GameConfig::Shared().boosterLevelUnlocks, &BoosterLevelUnlock::Type, type);
  return row ? row->Level : 0;
}

}  // namespace

QF_COMPONENT(AnalyticsManager);

int AnalyticsManager::WakeOrder() const { return wake_order::kServices; }

void AnalyticsManager::Awake() {
  // If the check fails, both optionals stay empty. Send and IsSDKsInitialized test only
  // appServices_, which is enough because gameServices_ is filled before it.
  if (!CheckInstance()) return;
  gameServices_.emplace();
  appServices_.emplace();
  unlockScrewdiverLevel_ = UnlockLevelOf(BoosterType::RemoveScrew);
  unlockHammerLevel_ = UnlockLevelOf(BoosterType::RemoveIron);
}

void AnalyticsManager::Start() { Run(CountSession()); }

Task<> AnalyticsManager::CountSession() {
  // Nothing is reported or stored until both services are ready, so a session that ends earlier is
  // not counted.
  co_await Until([this] { return IsSDKsInitialized(); });
  auto& settings = platform::Platform::Current().StoredSettings();
  // A stored 2 sends session_count_3 and stores 3; once 7 is stored, no more events go out. A
  // negative stored number is read as 0.
  const int counted = std::max(settings.GetInt(kSessionCountKey), 0);
  if (counted >= kCountedSessions) co_return;
  LogEvent("session_count_" + std::to_string(counted + 1));
  settings.SetInt(kSessionCountKey, counted + 1);
}

bool AnalyticsManager::IsSDKsInitialized() const {
  return appServices_ && appServices_->IsInitialized() && gameServices_->Initialized();
}

void AnalyticsManager::LogEvent(const std::string& name) { Send(name, nullptr); }

void AnalyticsManager::LogEvent(const std::string& name, const EventMap& parameters) { Send(name, &parameters); }

// Null parameters mean an event without any: the console shows "null", and the services get an
// empty map.
void AnalyticsManager::Send(const std::string& name, const EventMap* parameters) {
  if (!BuildConfig::Shared().IsRelease) {
    // A name of 40 characters passes and one of 41 logs the error. The event is still written to
    // the console.
    if (name.size() > kMaxEventNameLength) log::Error("Event name is more than 40 characters");
    log::Warning("Analytics: {} {}", name, parameters ? parameters->ToJson() : "null");
    return;
  }
  if (!appServices_) return;
  const EventMap none;
  const EventMap& map = parameters ? *parameters : none;
  appServices_->Log(name, ConvertToAppServicesParameters(map));
  gameServices_->Log(name, map);
  social_.Log(name, map);
}

std::vector<platform::TypedParameter> AnalyticsManager::ConvertToAppServicesParameters(const EventMap& parameters) {
  std::vector<platform::TypedParameter> typed;
  typed.reserve(parameters.Entries().size());
  for (const auto& [name, value] : parameters.Entries()) typed.push_back({name, std::visit(ToTypedValue(), value)});
  return typed;
}

void AnalyticsManager::SetUserProperties() {
  UserDataManager* user = UserDataManager::Instance();
  if (!user) return;
  const int level = user->CurrentLevel();
  const int screwdrivers = user->GetAmountItem(ItemType::Screwdriver);
  const int hammers = user->GetAmountItem(ItemType::Hammer);

  auto& analytics = platform::Platform::Current().EventAnalytics();
  const auto setNumber = [&](const char* name, int value) { analytics.SetUserProperty(name, std::to_string(value)); };
  analytics.SetUserProperty("user_type", user->IsPurchaseIAP() ? "iap_success" : "free");
  setNumber("best_level", level);
  setNumber("gold", user->GetAmountItem(ItemType::Gold));
  setNumber("silver", user->GetAmountItem(ItemType::Silver));
  setNumber("inter_count", user->InterCount());
  setNumber("reward_count", user->RewardCount());
  analytics.SetUserProperty("ads_off", user->IsRemoveAds() ? "yes" : "no");
  setNumber("reset", user->GetAmountItem(ItemType::Reset));
  // Below the unlock level the amount is sent as 0, whatever the inventory holds. With an unlock
  // level of 10, a player with 3 screwdrivers is reported with 0 at level 9 and with 3 at level
  // 10.
  setNumber("screwdriver", level < unlockScrewdiverLevel_ ? 0 : screwdrivers);
  setNumber("hammer", level < unlockHammerLevel_ ? 0 : hammers);
  setNumber("undo", user->GetAmountItem(ItemType::Undo));
}

void AnalyticsManager::LogLoadDataError(const std::string& dataType) {
  LogEvent("load_data_error", "data_type", dataType);
}

int AnalyticsManager::CurrentLevel() { return UserData::Shared().CurrentLevel; }

const std::vector<int>& AnalyticsManager::LevelPlayed() { return UserData::Shared().LevelPlayed; }

std::string AnalyticsManager::ModeName() {
  // The mode is looked up at each call, and without a source the name is that of None.
  const auto* source = Find<PlayModeSource>();
  return EnumName(source ? source->CurrentGameModeType() : GameModeType::None);
}

void AnalyticsManager::AddItemContentToParam(EventMap& parameters, const std::vector<Item>& items) {
  for (const Item& item : items) {
    const std::string name = EnumName(item.Type);
    // get_if returns null for a null pointer, so a name that is not there yet counts as 0. So does
    // one that holds another kind, whose value is then replaced.
    const int* earlier = std::get_if<int>(parameters.Find(name));
    // Added in 64 bits and then clamped: two entries of 2,000,000,000 make 4,000,000,000, which is
    // stored as 2,147,483,647 instead of overflowing.
    const std::int64_t sum = std::int64_t{item.Amount} + (earlier ? *earlier : 0);
    // The cast back to int matters: the lookup above finds only int values, so a wider one would
    // be lost when the type comes again.
    parameters.Add({{name, static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX))}});
  }
}

}  // namespace qf::services
