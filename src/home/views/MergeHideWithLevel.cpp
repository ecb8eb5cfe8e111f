/*
 * Switches off home scene objects whose level lies ahead, each time the component is enabled.
 */
#include "home/views/MergeHideWithLevel.hpp"

#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"

void MergeHideWithLevel::HandleEnabled() {
    for (const MergeHUDHideClass& entry : hideList) {
        // An entry for level 5 is hidden on level 4 and left as it is from level 5 on.
        if (entry.showOnLevel > playHolder->GetLevelNum()) {
            entry.targetObject->SetActive(false);
        }
    }
}
