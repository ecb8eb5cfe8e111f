/*
 * Gives Metrix the player's id, then registers the listener that stores Metrix's own.
 */
#include "services/analytics/MetrixManager.hpp"

#include "platform/vendors/Metrix.hpp"
#include "services/player/UserId.hpp"

void MetrixManager::Initialize() {
    Metrix::SetCustomUserId(::UserId::Value());
    Metrix::SetUserIdListener(UserIdListener);
}
