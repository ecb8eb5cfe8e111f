#pragma once

#include "platform/core/DateTime.hpp"
#include "platform/core/Routine.hpp"

namespace DrelkAssets::Notification {

class NotificationManager;

/// What a notification hands to the game when the player opens it.
using Intent = std::optional<std::string>;

/// One operating system's way with local notifications.
class INotificationImpl {
public:
    virtual ~INotificationImpl() = default;

    virtual bool IsAuthorized() const = 0;
    virtual void Initialize(NotificationManager& manager) = 0;
    virtual void RequestAuthorization() = 0;
    virtual void RemoveAllNotifications() = 0;
    virtual Intent GetLastNotificationCustomData() const = 0;
    /// `targetDate` is in local time.
    virtual void ScheduleNotification(std::string title, std::string body, DateTime targetDate, Intent intent) = 0;
};

class NotificationImpl_Android final : public INotificationImpl, public Referent {
public:
    bool IsAuthorized() const override { return _isAuthorized; }
    void Initialize(NotificationManager& owner) override;
    void RequestAuthorization() override;
    void RemoveAllNotifications() override;
    Intent GetLastNotificationCustomData() const override;
    void ScheduleNotification(std::string title, std::string body, DateTime targetDate, Intent intent) override;

private:
    static Routine AskForPermission(Ref<NotificationImpl_Android> asker);

    Ref<NotificationManager> manager;
    bool _isAuthorized = false;
};

/// For systems without notifications: nothing is ever shown, so nothing needs permission.
class NotificationImpl_Noop : public INotificationImpl {
public:
    bool IsAuthorized() const override { return true; }
    void Initialize(NotificationManager&) override {}
    void RequestAuthorization() override {}
    void RemoveAllNotifications() override {}
    Intent GetLastNotificationCustomData() const override { return std::nullopt; }
    void ScheduleNotification(std::string, std::string, DateTime, Intent) override {}
};

/// The game sends no notifications on iOS, and never asks for the permission.
class NotificationImpl_iOS final : public NotificationImpl_Noop {
public:
    bool IsAuthorized() const override { return false; }
};

}  // namespace DrelkAssets::Notification
