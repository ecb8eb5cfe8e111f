/*
 * Passes reminders to Android's notification center on a single channel. Initialize has to come
 * before the first ScheduleNotification, since it registers the channel that Send names and keeps
 * the manager whose icons and color go into each reminder. It also cancels whatever was scheduled
 * before. Permission is requested in a routine on the side, and scheduling neither checks nor
 * waits for the answer.
 */
#include "framework/notifications/NotificationImpl.hpp"

#include "framework/notifications/NotificationManager.hpp"
#include "framework/routines/RoutineRunner.hpp"
#include "platform/device/NotificationCenter.hpp"

namespace DrelkAssets::Notification {
namespace {

constexpr const char* kChannelId = "local_notifications";
constexpr const char* kChannelName = "Local Notifications";

}  // namespace

void NotificationImpl_Android::Initialize(NotificationManager& owner) {
    manager = owner;
    // A registered channel keeps its first settings, so it is made anew on every start.
    NotificationCenter& center = NotificationCenter::Current();
    center.DeleteChannel(kChannelId);
    center.RegisterChannel({kChannelId, kChannelName, kChannelName, NotificationImportance::Default});
    RemoveAllNotifications();
}

// Until the permission has been granted, each call asks again; after that, calls do nothing.
void NotificationImpl_Android::RequestAuthorization() {
    if (!_isAuthorized) {
        RoutineRunner::RunRoutine(AskForPermission(*this));
    }
}

Routine NotificationImpl_Android::AskForPermission(Ref<NotificationImpl_Android> asker) {
    NotificationCenter& center = NotificationCenter::Current();
    center.RequestPermission();
    co_await While([&center] { return center.Permission() == NotificationPermission::RequestPending; });
    // The object may be gone by the time the player answers, so the Ref is tested after the wait
    // and before the write.
    if (asker) {
        asker->_isAuthorized = center.Permission() == NotificationPermission::Allowed;
    }
}

void NotificationImpl_Android::RemoveAllNotifications() {
    NotificationCenter::Current().CancelAll();
}

Intent NotificationImpl_Android::GetLastNotificationCustomData() const {
    return NotificationCenter::Current().launchIntentData;
}

void NotificationImpl_Android::ScheduleNotification(std::string title, std::string body, DateTime targetDate,
                                                    Intent intent) {
    LocalNotification notification{.title = std::move(title),
                                   .text = std::move(body),
                                   .fireTime = targetDate,
                                   .style = NotificationStyle::BigText,
                                   .intentData = std::move(intent)};
    // Before Initialize there is no manager, and the reminder keeps the default icons and color.
    if (manager) {
        notification.smallIcon = manager->SmallIcon();
        notification.largeIcon = manager->LargeIcon();
        notification.color = manager->AccentColor();
    }
    NotificationCenter::Current().Send(std::move(notification), kChannelId);
}

}  // namespace DrelkAssets::Notification
