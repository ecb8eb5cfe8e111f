/*
 * Turns a level's result into progress on the road. The saved stage moves on first, then a loss or
 * the last stage changes the state, and at the end the menu is asked to open. The shown progress
 * stays behind the saved one until the menu has played the difference.
 */
#include "liveops/road/LiveOpsMaster_VictoryRoad.hpp"

using enum LiveOpsState;

void LiveOpsMaster_VictoryRoad::HandleCreated() {
    if (!liveOpsSO->CompareCurrentState(Hidden)) {
        liveOpsSO->MarkProgressAsShown();
    }
    // Showing the fall is what ends this state, so the player has yet to see it.
    if (liveOpsSO->CompareCurrentState(Lost)) {
        // Has to follow MarkProgressAsShown, which would overwrite it. With stage 3 reached, the
        // shown stage becomes 2, and the menu plays the jump from 2 to 3 again.
        --liveOpsSO->stageNumberShow;
    }
    LiveOpsMasterBase::HandleCreated();
}

void LiveOpsMaster_VictoryRoad::HandleDisabled() {
    LiveOpsMasterBase::HandleDisabled();
    liveOpsSO->ChangeStateFromTo(Expired, Hidden);
}

void LiveOpsMaster_VictoryRoad::OnPlayerResultUpdate() {
    if (liveOpsSO->CompareCurrentState(Active) && playerDataHolder->LastLevelResult) {
        TakeResult(*playerDataHolder->LastLevelResult);
    }
}

void LiveOpsMaster_VictoryRoad::TakeResult(const PlayerLevelResult& result) {
    ResultUpdate(result);
    liveOpsSO->OnPlayerResultRefreshState(result);
}

void LiveOpsMaster_VictoryRoad::ResultUpdate(const PlayerLevelResult& result) {
    LiveOpsScriptable_VictoryRoad& road = *liveOpsSO;
    Log::Error("{} ResultUpdate OnCheckProgress levelResult. isWin.{}", road.LiveOpsId(), result.isWin);
    // A result that comes after the last stage is dropped: no state changes and no menu opens.
    if (road.StageNumberReached() >= road.stageTotal) {
        Log::Error("ERROR: LiveOpsMaster_VictoryRoad stage at max limit stage.{} isWin.{}", road.StageNumberReached(),
                   result.isWin);
        return;
    }
    // A loss moves the stage on too, because the menu plays a jump only when the reached stage is
    // ahead of the shown one.
    road.ReachNextStage();
    if (!result.isWin) {
        Log::Info(">>> LOST : isWin.{}", result.isWin);
        road.ChangeState(Lost);
    } else if (road.IsLastStage()) {
        Log::Info(">>> Finish : isWin.{}", result.isWin);
        road.SendFinishDataToDataBase();
        road.ChangeState(Finished);
    }
    TryOpenMenu();
}

bool LiveOpsHUDButton_VictoryRoad::CanHUDActive() const {
    return liveOpsSO->CompareCurrentState(Active) || liveOpsSO->CompareCurrentState(Finished);
}
