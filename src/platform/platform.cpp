/*
 * Builds the local services, hands them out through a single Platform and drives them once a
 * frame. Parts owns them all and fixes the order in which they are made and destroyed. Pump moves
 * virtual time, updates the services that need it, lets the dispatcher deliver answers and then
 * seals the staged files. A pointer to the living Platform serves Current and Exists.
 */
#include "platform/platform.h"

#include <sys/utsname.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "platform/app_services.h"
#include "platform/attribution.h"
#include "platform/backend.h"
#include "platform/file_commits.h"
#include "platform/haptics.h"
#include "platform/local/local_ads.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_connectivity.h"
#include "platform/local/local_services.h"
#include "platform/local/local_store.h"
#include "platform/local/random_id.h"
#include "platform/notifications.h"
#include "platform/remote_config.h"
#include "platform/review.h"
#include "platform/share.h"
#include "platform/stored_settings.h"
#include "platform/world_time.h"

namespace qf::platform {
namespace {

// Not an owner. The constructor sets it and the destructor clears it.
Platform* current = nullptr;

}  // namespace

// Members are built from top to bottom and destroyed in reverse. Later ones take references to
// earlier ones, so moving a line can hand out something not yet built. Parts lives on the heap
// behind `parts_`, so those references stay valid.
struct Platform::Parts {
  explicit Parts(PlatformDef definition) : def(std::move(definition)) {}
  // Queued work uses the services, so it must end before they do.
  ~Parts() { dispatcher.Stop(); }

  // First, since the files, the clock and the context below are made from it.
  PlatformDef def;
  std::shared_ptr<platform::Files> files = def.files ? def.files : OpenDiskFiles(def.dataFolder);
  DeviceClock clock{def.virtualStart};
  platform::Faults faults;
  platform::Lifecycle lifecycle;
  // Told whether time is virtual, as the commits are, so that both follow the clock's mode.
  platform::Dispatcher dispatcher{clock.IsVirtual()};
  // Before anything reads the files, it finishes a commit that the last run left.
  FileCommits commits{*files, clock.IsVirtual()};
  // Shared by the remote config and by `local`, so it is built before both.
  RemoteValues remoteAnswer;
  // Services such as the web and the world time keep a reference to this one object, so it must
  // precede them and outlive them.
  LocalContext context{def.settings, def.window, faults, clock, *files, dispatcher, lifecycle, commits};

  std::unique_ptr<platform::StoredSettings> storedSettings = MakeLocalStoredSettings(context);
  std::unique_ptr<platform::Web> web = MakeLocalWeb(context);
  std::unique_ptr<platform::WorldTime> worldTime = MakeLocalWorldTime(context, *web);
  std::unique_ptr<platform::RemoteConfig> remoteConfig = MakeLocalRemoteConfig(context, *web, remoteAnswer);
  std::unique_ptr<platform::AppServices> appServices = MakeLocalAppServices(context);
  std::unique_ptr<platform::Haptics> haptics = MakeLocalHaptics(context);
  std::unique_ptr<platform::CustomAnalytics> customAnalytics = MakeLocalCustomAnalytics(context);
  std::unique_ptr<platform::Attribution> attribution = MakeLocalAttribution(context);
  std::unique_ptr<platform::Backend> backend = MakeLocalBackend(context);
  std::unique_ptr<platform::Notifications> notifications = MakeLocalNotifications(context);
  std::unique_ptr<platform::Review> review = MakeLocalReview(context);
  std::unique_ptr<platform::Share> share = MakeLocalShare(context);
  // This group is held by concrete type, because Pump and `local` need more than the public
  // interfaces.
  LocalConnectivity connectivity{context, *web};
  LocalEventAnalytics eventAnalytics{context, *storedSettings};
  LocalStore store{context};
  LocalAds ads{context};

  LocalServices local{ads, store, eventAnalytics, remoteAnswer};
  // Empty until Device is first called.
  std::optional<DeviceInfo> device;
};

Platform::Platform(PlatformDef def) {
  // Checked before Parts is built, so a second platform throws without opening files or starting
  // services.
  if (current) throw std::logic_error("There is a platform already");
  parts_ = std::make_unique<Parts>(std::move(def));
  // Set last: if building Parts throws, there is still no platform and another can be tried. Until
  // then Current throws, so the services' constructors cannot use it.
  current = this;
}

// `parts_` is destroyed after this body. While the dispatcher stops and the services go, Exists is
// already false and Current throws.
Platform::~Platform() { current = nullptr; }

Platform& Platform::Current() {
  if (!current) throw std::logic_error("There is no platform");
  return *current;
}

bool Platform::Exists() { return current != nullptr; }

void Platform::Pump(double dt) {
  // Comes first, so the updates and answers of this frame see the new time. A real clock needs no
  // push.
  if (parts_->clock.IsVirtual()) parts_->clock.Advance(dt);
  log::Guarded("Platform", [&] {
    parts_->connectivity.Update(dt);
    parts_->ads.Update(dt);
    parts_->store.Update();
  });
  // Runs before the seal, so files staged while answers are delivered belong to the same commit.
  parts_->dispatcher.Pump();
  // What the last frame saved is one commit.
  parts_->commits.Seal();
}

void Platform::FlushWrites() {
  parts_->commits.Flush();
  parts_->dispatcher.Flush();
}

// Gathered on the first call and kept, so a later change of LANG is not seen.
const DeviceInfo& Platform::Device() {
  if (!parts_->device) {
    // Zeroed, so the texts are empty if the call below fails.
    utsname system{};
    ::uname(&system);
    const char* locale = std::getenv("LANG");
    // Cut at the first dot further down: "en_GB.UTF-8" gives "en_GB", and a text without a dot
    // stays whole.
    const std::string language = locale ? locale : "Unknown";
    parts_->device =
        DeviceInfo{InstallId(StoredSettings(), "platform.device_id"), system.machine,
                   std::string(system.sysname) + " " + system.release, language.substr(0, language.find('.'))};
  }
  return *parts_->device;
}

bool Platform::OpenLink(const std::string& url) {
  const auto& openLink = parts_->def.window.openLink;
  // The hook may be empty; then the answer is false.
  return openLink && openLink(url);
}

// This and the accessors below return references into Parts, which are valid only while the
// platform lives.
const Settings& Platform::Settings() const { return parts_->def.settings; }
DeviceClock& Platform::Clock() { return parts_->clock; }
Files& Platform::Files() { return *parts_->files; }
StoredSettings& Platform::StoredSettings() { return *parts_->storedSettings; }
Web& Platform::Web() { return *parts_->web; }
WorldTime& Platform::WorldTime() { return *parts_->worldTime; }
RemoteConfig& Platform::RemoteConfig() { return *parts_->remoteConfig; }
AppServices& Platform::AppServices() { return *parts_->appServices; }
Haptics& Platform::Haptics() { return *parts_->haptics; }
CustomAnalytics& Platform::CustomAnalytics() { return *parts_->customAnalytics; }
Attribution& Platform::Attribution() { return *parts_->attribution; }
Backend& Platform::Backend() { return *parts_->backend; }
Notifications& Platform::Notifications() { return *parts_->notifications; }
Review& Platform::Review() { return *parts_->review; }
Share& Platform::Share() { return *parts_->share; }
Lifecycle& Platform::Lifecycle() { return parts_->lifecycle; }
Dispatcher& Platform::Dispatcher() { return parts_->dispatcher; }
FileCommits& Platform::Commits() { return parts_->commits; }
Connectivity& Platform::Connectivity() { return parts_->connectivity; }
EventAnalytics& Platform::EventAnalytics() { return parts_->eventAnalytics; }
Store& Platform::Store() { return parts_->store; }
Ads& Platform::Ads() { return parts_->ads; }
Faults& Platform::Faults() { return parts_->faults; }
LocalServices& Platform::Local() { return parts_->local; }

}  // namespace qf::platform
