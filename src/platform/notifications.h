#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/device_clock.h"
#include "platform/reply.h"

namespace qf::platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  std::string group;
};

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  Instant fireTime{};
  std::chrono::seconds repeatInterval{0};
};

struct ScheduledNotification {
  int id = 0;
  std::string channel;
  Notification notification;
};

enum class PermissionStatus { Allowed, Denied };

// Local notifications. The schedule outlives the run.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void RegisterChannelGroup(const std::string& id, const std::string& name) = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual Reply<PermissionStatus> RequestPermission() = 0;
  // Returns the notification's id. Throws std::invalid_argument for a channel that was not registered.
  virtual int Send(const Notification& notification, const std::string& channel) = 0;
  // An unknown id is ignored.
  virtual void Cancel(int id) = 0;
  virtual std::vector<ScheduledNotification> Scheduled() const = 0;
};

}  // namespace qf::platform
