/*
 * Schedules the system's permission request a short while after the scene opens, unless it was
 * made earlier in the run or there is no notification manager.
 */
#include "home/startup/StartupScene_Notification.hpp"

#include "framework/notifications/NotificationManager.hpp"

using DrelkAssets::Notification::NotificationManager;

void StartupScene_Notification::AskForNotif() {
    if (*_hasDoneOnce || !NotificationManager::Instance) {
        return;
    }
    // The flag is raised when the request is made, not when it is scheduled.
    RunAfter(delayToAskNotif, [] {
        *_hasDoneOnce = true;
        NotificationManager::Instance->RequestAuthorization();
    });
}
