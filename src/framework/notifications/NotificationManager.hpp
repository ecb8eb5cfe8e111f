#pragma once

#include "framework/notifications/NotificationImpl.hpp"
#include "platform/core/Color.hpp"
#include "platform/scene/Component.hpp"

namespace DrelkAssets::Notification {

/// Keeps reminders pending only while the player is away: leaving the game cancels them all and asks the schedulers
/// for new ones, and coming back cancels those.
///
/// Add it to its object before the schedulers. It asks once more as it is destroyed, and they must still be there.
class NotificationManager : public Component {
public:
    static inline Ref<NotificationManager> Instance;

    /// The moment for schedulers to call `ScheduleNotification`.
    Event<> Scheduling;

    /// Turns each hour of a delay into a second.
    bool testMode = false;
    bool requestAuthorizationAtStart = true;
    Color accentColor = Color::White();
    std::string smallIcon = "icon_0";
    std::string largeIcon = "icon_1";

    /// The data of the notification that opened the game, if one did.
    static const Intent& LastNotificationData() { return *lastNotificationData_; }
    Color AccentColor() const { return accentColor; }
    const std::string& SmallIcon() const { return smallIcon; }
    const std::string& LargeIcon() const { return largeIcon; }

    void RequestAuthorization() { impl->RequestAuthorization(); }
    /// `targetDate` is in local time.
    void ScheduleNotification(std::string title, std::string body, DateTime targetDate, Intent intent = {});
    /// Asks the schedulers without cancelling anything first.
    void ScheduleNotifications() { Scheduling.Raise(); }

    void HandleCreated() override;
    void HandleStarted() override;
    void HandleApplicationPause(bool isPaused) override;
    void HandleApplicationQuit() override { Reschedule(); }
    void HandleDestroyed() override { Reschedule(); }

private:
    void Reschedule();

    static inline RunState<Intent> lastNotificationData_;

    /// None in a second copy.
    std::unique_ptr<INotificationImpl> impl;
};

}  // namespace DrelkAssets::Notification
