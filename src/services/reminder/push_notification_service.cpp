/*
 * Loads the saved ids and cancels their notifications on construction, so a new service starts
 * with an empty list.
 */
#include "services/reminder/push_notification_service.h"

namespace qf::services {

PushNotificationService::PushNotificationService(std::unique_ptr<IPushNotification> pushNotification)
    : pushNotification_(std::move(pushNotification)) {
  LoadNotifications();
  CancelAllPreviousNotification();
}

void PushNotificationService::CancelAllPreviousNotification() {
  for (const NotificationId& id : pushNotification_->StoredNotificationIds()) {
    // `true` leaves the list alone while this loop walks it; it is cleared afterwards.
    pushNotification_->CancelNotification(id, true);
  }
  pushNotification_->StoredNotificationIds().clear();
}

}  // namespace qf::services
