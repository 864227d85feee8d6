#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/inventory/user_data_manager.h"
#include "foundation/save/data_saver.h"
#include "foundation/startup/scene_loader.h"
#include "services/analytics/ad_request.h"
#include "services/analytics/analytics_enums.h"
#include "services/analytics/event_names.h"
#include "services/analytics/iap_request.h"
#include "services/analytics/tracking_events.h"
#include "ui/elements/base_scroll_screen.h"

namespace qf::platform {
struct AdError;
struct AdInfo;
struct Product;
struct PurchaseFailure;
}  // namespace qf::platform

namespace qf::services {

// Tells analytics which game mode is running.
class PlayModeSource {
 public:
  virtual GameModeType CurrentGameModeType() const = 0;

 protected:
  ~PlayModeSource() = default;
};

// The one analytics hub. A release build hands each event to the services; any other writes it to the console.
// The builders' names, parameter order and types are what the dashboards read: "level" is a text in some on purpose.
class AnalyticsManager : public SingletonBehaviour<AnalyticsManager>,
                         public InventoryReporter,
                         public LoadErrorReporter,
                         public LoadingReporter,
                         public ui::NavigationReporter {
 public:
  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const EventMap& parameters);
  template <class T>
  void LogEvent(const std::string& name, const std::string& parameter, const T& value) {
    LogEvent(name, EventMap{EventParameter(parameter, value)});
  }

  bool IsSDKsInitialized() const override;
  void SetUserProperties() override;
  void LogLoadDataError(const std::string& dataType) override;
  void LogNavigationEvent(std::string_view name) override { LogEvent(std::string(name)); }

  // For the events that features build themselves.
  static int CurrentLevel();
  static std::string ModeName();
  static const std::vector<int>& LevelPlayed();
  // One parameter for each item type, in list order; the amounts of a type that comes twice are added.
  static void AddItemContentToParam(EventMap& parameters, const std::vector<Item>& items);
  static std::vector<platform::TypedParameter> ConvertToAppServicesParameters(const EventMap& parameters);

  // Levels

  void LogLevelStartEvent(GameModeType gameMode);
  void LogLevelUpMilestone(int level, GameModeType gameMode);
  void LogLevelUpEvent(GameModeType gameMode);
  void LogLevelEndEvent(GameModeType gameMode, bool win, LevelEndReason reason);
  void VL_Track_Play(LevelStatus levelStatus, int stage, int progression);
  void VL_Track_Use_Item(ToolName toolName);

  // The funnel of the first minutes

  void LogFunnelLoadingStart() override;
  void LogFunnelLoadingEnd() override;
  void LogFunnelTutStart();
  void LogFunnelTutEnd();
  void LogFunnelLevel();

  // Economy. `balance` is the inventory entry after the change.

  void LogResourceSource(const Item& balance, int amount, const ResourceData& source) override;
  void LogResourceSink(const Item& balance, int amount, const ResourceData& source) override;
  void TrackToolUse(ItemType itemType, int amount);
  void TrackRewardTool(ItemType itemType, int amount, const std::string& toolStatus,
                       const ResourceData& source) override;
  // Empty for an item that is no tool.
  static std::string GetSourceName(ItemType itemType);
  void TrackCoin(ItemType itemSpend, int spendValue, ItemType itemEarn, int earnValue, const std::string& sourceName);
  void VL_Track_Soft_Currency(const std::string& screen, SpendName spend, int spendValue, EarnName earn, int earnValue);
  void VL_Track_Soft_Currency(const std::string& screen, SpendName spend, int spendValue,
                              const std::vector<Item>& items);
  void VL_Track_Soft_Currency(const std::string& screen, const platform::Product& product,
                              const std::vector<Item>& items);
  void VL_Track_Feature_Reward(const std::string& screen, FeatureName feature, const std::vector<Item>& items);
  void VL_Track_Feature_Reward(const std::string& screen, FeatureName feature, const Item& item);
  void VL_Track_Feature_Reward(const std::string& screen, FeatureName feature, const std::string& rewardName);
  void VL_Track_Feature_Reward(const std::string& screen, FeatureName feature, const std::vector<Item>& items,
                               const std::string& rewardName);

  // Income

  void Log_Mediation_AdRevenue(const platform::AdInfo& impression);
  void Log_iap_sdk(const platform::Product& product);
  void VL_Track_IAP_Offer(const IAPRequest& request, const platform::Product& product, const std::vector<Item>& items,
                          IAPStatus iapStatus);
  void VL_Track_IAP_Offer_Fail(const IAPRequest& request, const platform::Product& product,
                               const std::vector<Item>& items, const platform::PurchaseFailure& failure);
  void VL_Track_Ads(const AdRequest& request, AdsStatus status, double revenue);
  void VL_Track_Ads_Failed(const AdRequest& request, AdsStatus status, const platform::AdError& error, double revenue);
  void VL_Track_Ads_Failed(AdsStatus status, const platform::AdError& error, double revenue);
  void VL_Track_Ads_Failed(const AdRequest& request, AdsStatus status);

 protected:
  int WakeOrder() const override;
  void Awake() override;
  void Start() override;

 private:
  void Send(const std::string& name, const EventMap* parameters);
  Task<> CountSession();

  std::optional<GameServicesTrackingEvents> gameServices_;
  std::optional<AppServicesTrackingEvents> appServices_;
  SocialTrackingEvents social_;
  int unlockScrewdiverLevel_ = 0;
  int unlockHammerLevel_ = 0;
};

}  // namespace qf::services
