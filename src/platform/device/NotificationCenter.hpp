#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/DateTime.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class NotificationPermission {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedDontAskAgain = 3,
    RequestPending = 4,
    NotificationsBlockedForApp = 5,
};

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class NotificationStyle { Plain, BigText };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    /// In local time.
    DateTime fireTime;
    NotificationStyle style = NotificationStyle::Plain;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<Color> color;
    std::optional<std::string> intentData;
};

/// The device's service for local notifications. A desktop shows none, so each request is a line in the journal, under
/// "notifications".
class NotificationCenter {
public:
    /// What the player says to the permission prompt. While it is RequestPending the prompt stays open.
    NotificationPermission promptAnswer = NotificationPermission::Allowed;
    /// The data of the notification that opened the game, if one did.
    std::optional<std::string> launchIntentData;

    static NotificationCenter& Current();

    void RegisterChannel(NotificationChannel channel);
    void DeleteChannel(std::string_view id);

    void RequestPermission();
    NotificationPermission Permission() const;

    /// As on a phone, a notification on a channel that is not registered is dropped.
    void Send(LocalNotification notification, std::string_view channelId);
    void CancelAll();
    const std::vector<LocalNotification>& Pending() const { return pending_; }

private:
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> pending_;
    bool wasPermissionRequested_ = false;
};
