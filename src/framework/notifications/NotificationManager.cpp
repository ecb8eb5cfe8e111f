/*
 * Hands reminders to the Android implementation and rebuilds the whole set whenever the game is
 * left. A pause, a quit or destruction cancels everything and raises Scheduling, and its handlers
 * then call back into ScheduleNotification. Coming back only cancels.
 */
#include "framework/notifications/NotificationManager.hpp"

#include "framework/utilities/KeepFirstCopy.hpp"
#include "platform/core/Log.hpp"

namespace DrelkAssets::Notification {

void NotificationManager::ScheduleNotification(std::string title, std::string body, DateTime targetDate,
                                               Intent intent) {
    if (testMode) {
        const DateTime now = DateTime::Now();
        // A delay of 26.5 hours becomes 26 seconds, and one under an hour becomes none.
        targetDate = now.AddSeconds(Math::TruncateToInt((targetDate - now).TotalHours()));
    }
    // Logged first, since the strings are moved away below.
    Log::Info("Scheduling notification, title: {}, body: {}, date: {} intent: {}", title, body, targetDate.ToString(),
              intent.value_or("NULL"));
    impl->ScheduleNotification(std::move(title), std::move(body), targetDate, std::move(intent));
}

void NotificationManager::HandleCreated() {
    if (KeepFirstCopy(Instance, *this)) {
        impl = std::make_unique<NotificationImpl_Android>();
    }
}

void NotificationManager::HandleStarted() {
    *lastNotificationData_ = impl->GetLastNotificationCustomData();
    impl->Initialize(*this);
    if (requestAuthorizationAtStart) {
        RequestAuthorization();
    }
}

void NotificationManager::HandleApplicationPause(bool isPaused) {
    if (isPaused) {
        Reschedule();
    } else {
        impl->RemoveAllNotifications();
    }
}

void NotificationManager::Reschedule() {
    // A second copy has no impl, but its own destruction still leads here.
    if (impl) {
        impl->RemoveAllNotifications();
        ScheduleNotifications();
    }
}

}  // namespace DrelkAssets::Notification
