/*
 * Opens the home scene by counting the visit, blocking touches while things move in, and
 * announcing the level result. The blocking routine is started before the result is raised, but it
 * waits for the end of the frame before it works out its duration.
 */
#include "merge/world/MergeWorldHelper.hpp"

#include "framework/values/ScriptableValue.hpp"
#include "home/hud/HUDRewardDrop.hpp"
#include "home/views/TouchBlocker.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/hud/MergeHUD.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/scene/Scenes.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/player/PlayerLevelResult.hpp"

void MergeWorldHelper::HandleCreated() {
    if (!Instance) {
        Instance = this;
    }
    if (IsInMainScene()) {
        ++*PlayerDataHolderScriptable::MainSceneOpenCount;
    }
}

void MergeWorldHelper::HandleStarted() {
    StartSceneTouchBlock();
    SendLevelResult();
}

bool MergeWorldHelper::IsInMainScene() const {
    return Scenes::ActiveName() == mainScene->value.scene;
}

void MergeWorldHelper::StartSceneTouchBlock() {
    StartRoutine(BlockWhileSceneSettles());
}

Routine MergeWorldHelper::BlockWhileSceneSettles() {
    // By then whoever heard of the level's result has queued its drop.
    co_await EndOfFrame();
    // The two times add up: an ease-in of 0.5 seconds and a drop of 1.5 block touches for 2.
    float duration = mergeHUD->HasEaseIn() ? mergeHUD->EaseInDuration() : 0;
    if (hudRewardDrop->HasRewardDrop()) {
        duration += hudRewardDrop->DropDuration();
    }
    TouchBlocker::Instance->ActiveBlocker_Force(duration);
    co_await Seconds(duration);
    canMenuOpen_ = true;
}

void MergeWorldHelper::SendLevelResult() {
    if (!IsInMainScene()) {
        return;
    }
    if (playMatch3Holder->IsLevelStarted()) {
        eventHolder->OnPlayerLevelResultUpdatedEvent.Raise();
        // Comes after the event, as its listeners may still need the data of the level just
        // played.
        playMatch3Holder->ResetDataSelection();
    } else {
        // Stored before the event, so that listeners do not find the result of an earlier level.
        playerDataHolder->UpdateLevelResult(PlayerLevelResult());
        eventHolder->OnPlayerLevelResultUpdatedEvent_NoGameNoReward.Raise();
    }
}
