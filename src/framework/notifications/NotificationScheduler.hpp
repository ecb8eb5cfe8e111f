#pragma once

#include "framework/notifications/NotificationManager.hpp"
#include "platform/text/LocalizedString.hpp"

namespace DrelkAssets::Notification {

/// Something that schedules reminders whenever the NotificationManager on its own object asks for them.
class NotificationScheduler : public Component {
public:
    void HandleCreated() override;
    void HandleDestroyed() override;

protected:
    virtual void SchedulingEventHandler() = 0;

    Ref<NotificationManager> manager;
};

/// A fixed series of reminders, counted from one hour of today. Their texts move on by one place every day.
class NotificationScheduler_Preset : public NotificationScheduler {
public:
    struct NotificationData {
        LocalizedString title;
        LocalizedString body;
        /// Hours after the reference time.
        int delay = 0;

        std::string Title() const;
        std::string Body() const;
        int Delay() const { return delay; }
    };

    std::vector<NotificationData> notifications;
    int referenceHour = 0;
    /// The minute of the reference time is drawn from 0 to this.
    int maxRandomDelay = 0;
    /// A reminder is left out when the time until it, without its whole days, is under this many hours.
    int silenceHours = 0;

protected:
    void SchedulingEventHandler() override;

private:
    /// By how many places the texts have moved.
    static int ContentOffset();
    /// The local date of the latest move; today when none is saved.
    static DateTime LastOffsetDate();
    static void MoveTextsOnOnceADay();
};

}  // namespace DrelkAssets::Notification
