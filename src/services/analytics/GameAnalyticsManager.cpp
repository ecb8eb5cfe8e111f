/*
 * Starts GameAnalytics in the start handler, and sets the flag after that call has returned.
 */
#include "services/analytics/GameAnalyticsManager.hpp"

#include "framework/utilities/KeepFirstCopy.hpp"
#include "platform/vendors/GameAnalytics.hpp"

void GameAnalyticsManager::HandleCreated() {
    KeepFirstCopy(instance, *this);
}

void GameAnalyticsManager::HandleStarted() {
    GameAnalytics::Initialize();
    initialized = true;
}
