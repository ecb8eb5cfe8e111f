/*
 * Keeps the registered channels and the scheduled notifications in memory and notes requests in
 * the journal. A channel must be registered before Send names it, or the notification is dropped.
 * Scheduled entries stay in the pending list until CancelAll empties it.
 */
#include "platform/device/NotificationCenter.hpp"

#include "platform/core/Services.hpp"
#include "platform/device/Journal.hpp"
#include "platform/storage/JsonRecord.hpp"

#include <algorithm>

namespace {

void Note(std::string event, Json::Members details = {}) {
    Journal::Current().Record("notifications", std::move(event), std::move(details));
}

}  // namespace

NotificationCenter& NotificationCenter::Current() {
    return Services::Get<NotificationCenter>();
}

void NotificationCenter::RegisterChannel(NotificationChannel channel) {
    // Noted before the move below, which would leave the id and name unspecified.
    Note("register-channel", {{"id", channel.id}, {"name", channel.name}, {"importance", ToJson(channel.importance)}});
    channels_.push_back(std::move(channel));
}

void NotificationCenter::DeleteChannel(std::string_view id) {
    // Registering does not look for duplicates, so an id may occur more than once; all its entries
    // go here.
    std::erase_if(channels_, [id](const NotificationChannel& channel) { return channel.id == id; });
}

void NotificationCenter::RequestPermission() {
    wasPermissionRequested_ = true;
    Note("request-permission");
}

NotificationPermission NotificationCenter::Permission() const {
    // The answer is read afresh at each call, so changing `promptAnswer` after the request changes
    // the result.
    return wasPermissionRequested_ ? promptAnswer : NotificationPermission::NotRequested;
}

void NotificationCenter::Send(LocalNotification notification, std::string_view channelId) {
    if (std::ranges::find(channels_, channelId, &NotificationChannel::id) == channels_.end()) {
        // Returning here leaves no trace: neither a journal line nor a pending entry.
        return;
    }
    Note("schedule", {{"title", notification.title},
                      {"text", notification.text},
                      {"fireTime", notification.fireTime.ToIsoString()},
                      {"intent", ToJson(notification.intentData)}});
    pending_.push_back(std::move(notification));
}

void NotificationCenter::CancelAll() {
    pending_.clear();
    Note("cancel-all");
}
