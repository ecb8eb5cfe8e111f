/*
 * Puts the HUD on its layer and announces the end of its first slide in.
 */
#include "merge/hud/MergeHUD.hpp"

#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/hud/MergeHUD_Movement.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/ui/Canvas.hpp"

void MergeHUD::HandleStarted() {
    // Below startEaseInLevel there is no slide to wait for, so it counts as finished at once: with
    // 4, level 3 skips it and level 4 does not.
    isFirstEaseFinished_ = !HasEaseIn();
    hudCanvas->sortingOrder = layerHolder->layerHUD;
}

bool MergeHUD::HasEaseIn() const {
    return playMatch3Holder->GetLevelNum() >= startEaseInLevel;
}

float MergeHUD::EaseInDuration() const {
    return mergeHUDMovement->duration;
}

void MergeHUD::MovementFinished(bool isEaseIn, int count) {
    if (isEaseIn && count == 1) {
        OnFirstEaseInFinishedEvent.Raise(true);
        isFirstEaseFinished_ = true;
    }
}
