#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/local/local_context.h"

// The local services that show nothing but their interface.
namespace qf::platform {

class LocalAds;
class LocalEventAnalytics;
class LocalStore;

using RemoteValues = std::map<std::string, std::string>;

// Those that have more to show, to their views and to tests.
struct LocalServices {
  LocalAds& ads;
  LocalStore& store;
  LocalEventAnalytics& analytics;
  // What the remote configuration answers when no address is set.
  RemoteValues& remoteAnswer;
};

std::unique_ptr<StoredSettings> MakeLocalStoredSettings(const LocalContext& context);
std::unique_ptr<Web> MakeLocalWeb(const LocalContext& context);
std::unique_ptr<WorldTime> MakeLocalWorldTime(const LocalContext& context, Web& web);
std::unique_ptr<RemoteConfig> MakeLocalRemoteConfig(const LocalContext& context, Web& web, const RemoteValues& answer);
std::unique_ptr<CustomAnalytics> MakeLocalCustomAnalytics(const LocalContext& context);
std::unique_ptr<Attribution> MakeLocalAttribution(const LocalContext& context);
std::unique_ptr<Backend> MakeLocalBackend(const LocalContext& context);
std::unique_ptr<Notifications> MakeLocalNotifications(const LocalContext& context);
std::unique_ptr<AppServices> MakeLocalAppServices(const LocalContext& context);
std::unique_ptr<Haptics> MakeLocalHaptics(const LocalContext& context);
std::unique_ptr<Review> MakeLocalReview(const LocalContext& context);
std::unique_ptr<Share> MakeLocalShare(const LocalContext& context);

}  // namespace qf::platform
