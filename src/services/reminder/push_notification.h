#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/task/task.h"

namespace qf::services {

// A number on Android, a text on iOS.
using NotificationId = std::variant<std::int32_t, std::string>;

// One phone system's local notifications, and the file of the ids that we scheduled there.
class IPushNotification {
 public:
  virtual ~IPushNotification() = default;

  std::vector<NotificationId>& StoredNotificationIds() { return storedNotificationIds_; }
  virtual Task<> Initialize() = 0;
  virtual Task<> RequestPermission() = 0;
  // It fires after `delay`, and again at that interval.
  virtual void ScheduleNotification(const std::string& title, const std::string& body, std::chrono::seconds delay) = 0;
  virtual void CancelNotification(const NotificationId& id, bool ignoreSaveList) = 0;

  // `name` is a file in the data folder. A partly written id at its end is ignored.
  void Save(const std::string& name) const;
  void Load(const std::string& name);

 private:
  virtual void Encode(const NotificationId& id, std::string& bytes) const = 0;
  // Takes one id off the front of `bytes`, if a whole one is left.
  virtual std::optional<NotificationId> Decode(std::string_view& bytes) const = 0;

  std::vector<NotificationId> storedNotificationIds_;
};

// Ids are stored as 32-bit little-endian numbers.
class AndroidPushNotification final : public IPushNotification {
 public:
  Task<> Initialize() override;
  Task<> RequestPermission() override;
  void ScheduleNotification(const std::string& title, const std::string& body, std::chrono::seconds delay) override;
  void CancelNotification(const NotificationId& id, bool ignoreSaveList) override;

 private:
  void Encode(const NotificationId& id, std::string& bytes) const override;
  std::optional<NotificationId> Decode(std::string_view& bytes) const override;
};

// The game schedules nothing on iOS. Ids are stored as a length, seven bits to the byte, and then the text.
class IOSPushNotification final : public IPushNotification {
 public:
  Task<> Initialize() override { return RequestPermission(); }
  Task<> RequestPermission() override { co_return; }
  void ScheduleNotification(const std::string&, const std::string&, std::chrono::seconds) override {}
  void CancelNotification(const NotificationId&, bool) override {}

 private:
  void Encode(const NotificationId& id, std::string& bytes) const override;
  std::optional<NotificationId> Decode(std::string_view& bytes) const override;
};

}  // namespace qf::services
