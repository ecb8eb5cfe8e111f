/*
 * Switches the parts shown after a loss, and ties their button to the menu's close.
 */
#include "liveops/road/LiveOpsMenu_VictoryRoad_ShowLose.hpp"

#include "liveops/road/LiveOpsMenu_VictoryRoad.hpp"
#include "liveops/road/LiveOpsMenu_VictoryRoadGraphic.hpp"

void LiveOpsMenu_VictoryRoad_ShowLose::HandleCreated() {
    finishButton->onClick.Add(*menu, &LiveOpsMenu_VictoryRoad::MenuClose);
}

void LiveOpsMenu_VictoryRoad_ShowLose::Activation(bool active) {
    parentObject->SetActive(active);
    if (active) {
        // The graphic sends a losing player to this same placement, so the word stands where the
        // figure lands.
        const SceneObject& place = menuGraphic->GetStagePlacement(liveOpsSp->StageNumberReached(), /*isLoser=*/true);
        loseTextObject->SetPosition(place.Position());
    }
}
