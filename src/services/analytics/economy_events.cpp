// AnalyticsManager's events of items, tools, currencies and rewards.
#include "platform/store.h"
#include "services/analytics/analytics_manager.h"

namespace qf::services {
namespace {

constexpr char kToolEvent[] = "track_tool";
// Shared by three overloads that send different parameters, and partly different kinds for the
// same parameter.
constexpr char kSoftCurrencyEvent[] = "track_soft_currency";
constexpr char kFeatureRewardEvent[] = "track_feature_reward";

// The amount is the change itself: a player with 20 who gains 5 is logged with amount 5 and
// balance 25. The level goes out as text here, but as a number in ToolParameters and OnScreen.
EventMap ResourceParameters(const Item& balance, int amount, const ResourceData& source) {
  return {{"play_mode", AnalyticsManager::ModeName()},
          {"level", std::to_string(AnalyticsManager::CurrentLevel())},
          {"name", EnumName(balance.Type)},
          {"amount", amount},
          {"balance", balance.Amount},
          {"item", source.EventSource},
          {"item_type", source.EventSourceType},
          {"booster", "null"}};
}

// The five parameters that both tool events start with. TrackRewardTool appends its sources after
// them, so the two kinds of track_tool event agree up to that point.
EventMap ToolParameters(const std::string& tool, const std::string& status, int amount) {
  return {{"level", AnalyticsManager::CurrentLevel()},
          {"level_mode", AnalyticsManager::ModeName()},
          {"tool_name", tool},
          {"tool_status", status},
          {"quantity", amount}};
}

// The screen and the level, then `details`, then the items.
EventMap OnScreen(const std::string& screen, std::initializer_list<EventParameter> details,
                  const std::vector<Item>& items = {}) {
  // The order of these steps is the order of the parameters in the event. Items share one set of
  // names with the details, so an item type named like an earlier parameter would change that
  // parameter instead of adding its own.
  EventMap parameters = {{"screen_name", screen}, {"level", AnalyticsManager::CurrentLevel()}};
  parameters.Add(details);
  AnalyticsManager::AddItemContentToParam(parameters, items);
  return parameters;
}

}  // namespace

void AnalyticsManager::LogResourceSource(const Item& balance, int amount, const ResourceData& source) {
  LogEvent("resource_source", ResourceParameters(balance, amount, source));
}

// The parameters match those of resource_source, so only the event name tells the direction. The
// amount is passed on as given, with no sign added.
void AnalyticsManager::LogResourceSink(const Item& balance, int amount, const ResourceData& source) {
  LogEvent("resource_sink", ResourceParameters(balance, amount, source));
}

// This switch decides which items count as tools. TrackToolUse and TrackRewardTool send nothing
// for a type that falls to the default, so a new tool needs a case here before its events appear.
std::string AnalyticsManager::GetSourceName(ItemType itemType) {
  switch (itemType) {
    case ItemType::Screwdriver: return "screwdriver";
    case ItemType::Hammer: return "hammer";
    case ItemType::Drill: return "drill";
    default: return {};
  }
}

void AnalyticsManager::TrackToolUse(ItemType itemType, int amount) {
  const std::string tool = GetSourceName(itemType);
  // Other items are dropped without a message, so a caller need not check the type first.
  if (!tool.empty()) LogEvent(kToolEvent, ToolParameters(tool, ToolStatus::use, amount));
}

void AnalyticsManager::TrackRewardTool(ItemType itemType, int amount, const std::string& toolStatus,
                                       const ResourceData& source) {
  const std::string tool = GetSourceName(itemType);
  if (tool.empty()) return;
  EventMap parameters = ToolParameters(tool, toolStatus, amount);
  // The source's type becomes buy_source and its name becomes reward_source. Swapping them would
  // still compile and would mix up the two parameters.
  parameters.Add({{"buy_source", source.EventSourceType}, {"reward_source", source.EventSource}});
  LogEvent(kToolEvent, parameters);
}

// Both values go out as integers and both items by their enum names. Nothing is filtered, so a
// call with a value of 0 is logged too.
void AnalyticsManager::TrackCoin(ItemType itemSpend, int spendValue, ItemType itemEarn, int earnValue,
                                 const std::string& sourceName) {
  LogEvent("track_coin", {{"level", CurrentLevel()},
                          {"level_mode", ModeName()},
                          {"spend_name", EnumName(itemSpend)},
                          {"spend_value", spendValue},
                          {"earn_name", EnumName(itemEarn)},
                          {"earn_value", earnValue},
                          {"source_name", sourceName}});
}

// Sends both values as text: a spend of 1 goes out as "1". The overload with items sends
// spend_value as a number, so code moved from one to the other changes the parameter's kind.
void AnalyticsManager::VL_Track_Soft_Currency(const std::string& screen, SpendName spend, int spendValue, EarnName earn,
                                              int earnValue) {
  LogEvent(kSoftCurrencyEvent, OnScreen(screen, {{"spend_name", EnumName(spend)},
                                                 {"spend_value", std::to_string(spendValue)},
                                                 {"earn_name", EnumName(earn)},
                                                 {"earn_value", std::to_string(earnValue)}}));
}

void AnalyticsManager::VL_Track_Soft_Currency(const std::string& screen, SpendName spend, int spendValue,
                                              const std::vector<Item>& items) {
  // The spend name is passed as an enum member, not as text, so it keeps its number too: the
  // console shows the number and the app services get the name. Items are added up by type, so
  // Gold 50 and Gold 20 become one Gold parameter of 70.
  LogEvent(kSoftCurrencyEvent, OnScreen(screen, {{"spend_name", spend}, {"spend_value", spendValue}}, items));
}

// Reports a purchase made with real money under the same event. The spend name is a fixed text,
// the value is the product's localized price, and the currency code goes beside it because prices
// in different currencies cannot be compared without it.
void AnalyticsManager::VL_Track_Soft_Currency(const std::string& screen, const platform::Product& product,
                                              const std::vector<Item>& items) {
  LogEvent(kSoftCurrencyEvent, OnScreen(screen,
                                        {{"spend_name", "sink_money"},
                                         {"spend_value", product.localizedPrice},
                                         {"currency", product.isoCurrencyCode},
                                         {"product_id", product.id}},
                                        items));
}

void AnalyticsManager::VL_Track_Feature_Reward(const std::string& screen, FeatureName feature,
                                               const std::vector<Item>& items) {
  // The feature goes out as text here, while the overload with a reward name passes the enum
  // member itself. In the console the first shows a name and the second a number.
  LogEvent(kFeatureRewardEvent, OnScreen(screen, {{"feature_name", EnumName(feature)}}, items));
}

void AnalyticsManager::VL_Track_Feature_Reward(const std::string& screen, FeatureName feature, const Item& item) {
  // Wrapped in a list, so a single item gives the same event as a list of one.
  VL_Track_Feature_Reward(screen, feature, std::vector{item});
}

void AnalyticsManager::VL_Track_Feature_Reward(const std::string& screen, FeatureName feature,
                                               const std::string& rewardName) {
  // The empty list leads to the overload with four parameters, which then adds no item parameters:
  // the event ends with reward_name.
  VL_Track_Feature_Reward(screen, feature, {}, rewardName);
}

void AnalyticsManager::VL_Track_Feature_Reward(const std::string& screen, FeatureName feature,
                                               const std::vector<Item>& items, const std::string& rewardName) {
  // The parameters come out as screen_name, level, feature_name, reward_name and then one for each
  // item type.
  LogEvent(kFeatureRewardEvent, OnScreen(screen, {{"feature_name", feature}, {"reward_name", rewardName}}, items));
}

}  // namespace qf::services
