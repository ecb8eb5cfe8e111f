/*
 * Opens the road's menu by drawing the graphic and adding the end panel of a won road, and pays
 * through that panel on closing.
 */
#include "liveops/road/LiveOpsMenu_VictoryRoad.hpp"

#include "home/hud/HUDButton_Play.hpp"
#include "liveops/road/LiveOpsMenu_VictoryRoadGraphic.hpp"
#include "liveops/road/LiveOpsMenu_VictoryRoad_ShowEnd.hpp"
#include "liveops/road/LiveOpsMenu_VictoryRoad_ShowStart.hpp"

using enum LiveOpsState;

void LiveOpsMenu_VictoryRoad::AwakeExtra() {
    LiveOpsMenuBase::AwakeExtra();
    playButton->OnClickExtraEvent.Add(*this, &LiveOpsMenu_VictoryRoad::MenuClose);
}

void LiveOpsMenu_VictoryRoad::OnOpenRefreshMenu() {
    graphic->RefreshGraphic();
    _currentMenuShowEnd = menuShowEnd->Activation(*content, *this);
    // Has to come after RefreshGraphic, which reads Lost to choose the player's jump and the
    // buttons.
    liveOpsSO->ChangeStateFromTo(Lost, Hidden);
    OnShowStart();
}

void LiveOpsMenu_VictoryRoad::OnShowStart() {
    if (IsFirstTimeOpen()) {
        liveOps_showStart->Create(*content);
    }
}

void LiveOpsMenu_VictoryRoad::MenuClose() {
    if (liveOpsSO->CompareCurrentState(Lost) || liveOpsSO->CompareCurrentState(Finished)) {
        // The panel is null if the road was not won. Once paid, the state becomes Hidden, so a
        // second close does not pay again.
        if (_currentMenuShowEnd) {
            _currentMenuShowEnd->GetReward();
        }
        liveOpsSO->ChangeState(Hidden);
    }
    LiveOpsMenuBase::MenuClose();
}
