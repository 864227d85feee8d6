#pragma once

#include <memory>

#include "services/reminder/push_notification.h"

namespace qf::services {

// Keeps track of the notifications we schedule. Making one cancels those of the last run.
class PushNotificationService {
 public:
  static constexpr char DEFAULT_FILE_NAME[] = "notifications.bin";

  explicit PushNotificationService(std::unique_ptr<IPushNotification> pushNotification);

  Task<> Initialize() { return pushNotification_->Initialize(); }
  void ScheduleNotification(const std::string& title, const std::string& body, std::chrono::seconds delay) {
    pushNotification_->ScheduleNotification(title, body, delay);
  }
  void SaveNotification() const { pushNotification_->Save(DEFAULT_FILE_NAME); }
  void LoadNotifications() { pushNotification_->Load(DEFAULT_FILE_NAME); }
  void CancelAllPreviousNotification();

 private:
  std::unique_ptr<IPushNotification> pushNotification_;
};

}  // namespace qf::services
