/*
 * Loads the main scene when the heart refill menu closes without a refill, listening only while
 * the component is enabled.
 */
#include "match3/level/loss/LoadMainSceneOnHeartRefillMenuClosed.hpp"

#include "home/loading/LoadingSceneHelper.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"

void LoadMainSceneOnHeartRefillMenuClosed::HandleEnabled() {
    eventHolder->CloseMenuEventHeartRefillWithoutRefill.Add(
        *this, &LoadMainSceneOnHeartRefillMenuClosed::HeartRefillMenuClosedEventHandler);
}

void LoadMainSceneOnHeartRefillMenuClosed::HandleDisabled() {
    // Pairs with the Add in HandleEnabled; otherwise enabling again would subscribe twice.
    eventHolder->CloseMenuEventHeartRefillWithoutRefill.RemoveAll(*this);
}

void LoadMainSceneOnHeartRefillMenuClosed::HeartRefillMenuClosedEventHandler() {
    LoadingSceneHelper::LoadAsyncWithFadeIn(*mainScene);
}
