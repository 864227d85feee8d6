#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "foundation/scope/singleton_behaviour.h"
#include "platform/app_services.h"

namespace qf::services {

// In the order in which the values are applied. The member names are the keys.
BOOST_DEFINE_ENUM_CLASS(RemoteConfigKey, game_config, shop_config, ad_config, daily_challenge_config,
                        tournament_reward_data_config, analytics_config, product_ids, lucky_draw_config,
                        seasonal_treasure_config, progression_chest_config, level_config, level_default_order,
                        level_daily_challenge_order, piggy_bank, out_of_moves_event)

// Lets the game's operators replace configuration without a new build. It applies the values held from the last run,
// fetches fresh ones, applies those, and then declares the configuration final, whether or not the fetch worked.
// The owner of a record names its key with RegisterRemoteRecord (remote_record.h).
class ZKRemoteConfig : public SingletonBehaviour<ZKRemoteConfig> {
 public:
  // Takes a key's text, which is never empty. It throws when the text is malformed.
  using Overlay = std::function<void(std::string_view text)>;

  // For the rest of the run. When the manager has applied its values already, this key catches up at once.
  static void Register(RemoteConfigKey key, Overlay overlay);

  bool InitSuccess() const { return initSuccess_; }
  // Raised once; a later subscriber must check InitSuccess first.
  Signal<> OnInitSuccess;
  // `co_await ZKRemoteConfig::WhenFinal();` Ends at once in a scene without the manager.
  static Task<> WhenFinal();
  void SetInitSuccess();

  // Empty, 0 or false when there is no such key or it holds something else.
  static std::string GetStringValue(const std::string& key);
  static int GetIntValue(const std::string& key);
  static float GetFloatValue(const std::string& key);
  static bool GetBoolValue(const std::string& key);

 protected:
  int WakeOrder() const override;
  void Awake() override;
  void Start() override;

 private:
  void Init(platform::DependencyStatus status);
  Task<> Fetch();
  Task<> AwaitListeners();
  void GetValues();
  void Apply(RemoteConfigKey key);
  void BroadcastLevelTexts();

  std::map<RemoteConfigKey, std::string> levelTexts_;
  bool applied_ = false;
  bool listenersExist_ = false;
  bool initSuccess_ = false;
};

}  // namespace qf::services
