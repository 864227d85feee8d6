#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/device_clock.h"
#include "platform/settings.h"

namespace qf::platform {

class Ads;
class AppServices;
class Attribution;
class Backend;
class Connectivity;
class CustomAnalytics;
class Dispatcher;
class EventAnalytics;
class Faults;
class FileCommits;
class Files;
class Haptics;
class Lifecycle;
class Notifications;
class RemoteConfig;
class Review;
class Share;
class Store;
class StoredSettings;
class Web;
class WorldTime;
struct LocalServices;

// What only a window can do. Each may be left empty.
struct WindowHooks {
  std::function<bool(const std::string& text)> setClipboard;
  std::function<bool(const std::string& url)> openLink;
  // Strengths of the low and the high motor, from 0 to 1.
  std::function<void(float low, float high, float seconds)> rumble;
};

struct PlatformDef {
  std::string dataFolder;
  // When set, time is virtual: it starts here, moves only with Pump, and every answer takes a fixed number of frames.
  std::optional<Instant> virtualStart;
  Settings settings = Settings::FromBuild();
  WindowHooks window;
  // Replaces the files of `dataFolder`.
  std::shared_ptr<Files> files;
};

struct DeviceInfo {
  std::string id;  // random, made once per install; never log it
  std::string model;
  std::string operatingSystem;
  std::string language;  // as the system names it: "en_GB"
};

// The game's one door to the outside. The application owns it; there is one at a time.
class Platform {
 public:
  explicit Platform(PlatformDef def);
  // Finishes the writes that were asked for. Answers still under way are dropped.
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Throws std::logic_error when there is none.
  static Platform& Current();
  static bool Exists();

  // Once a frame, before the scene's update, with unscaled seconds: moves virtual time, delivers answers, and seals
  // the files that the last frame staged into one commit.
  void Pump(double dt);
  // Blocks until the writes asked for so far are on disk.
  void FlushWrites();

  const platform::Settings& Settings() const;
  const DeviceInfo& Device();
  // Returns whether anything took the link.
  bool OpenLink(const std::string& url);

  DeviceClock& Clock();
  platform::Files& Files();
  platform::StoredSettings& StoredSettings();
  platform::Lifecycle& Lifecycle();
  platform::Dispatcher& Dispatcher();
  platform::FileCommits& Commits();
  platform::Web& Web();
  platform::Haptics& Haptics();

  platform::AppServices& AppServices();
  platform::Connectivity& Connectivity();
  platform::WorldTime& WorldTime();
  platform::RemoteConfig& RemoteConfig();
  platform::EventAnalytics& EventAnalytics();
  platform::CustomAnalytics& CustomAnalytics();
  platform::Attribution& Attribution();
  platform::Backend& Backend();
  platform::Notifications& Notifications();
  platform::Review& Review();
  platform::Share& Share();
  platform::Store& Store();
  platform::Ads& Ads();

  // For tests, the driver and the stand-ins' views; the game itself uses only the interfaces above.
  platform::Faults& Faults();
  LocalServices& Local();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace qf::platform
