/*
 * Answers the conditions from saved counts and the current level, reading them afresh at each
 * call.
 */
#include "merge/world/PermissionConditionScriptable.hpp"

#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "services/saved/SavedValues.hpp"

bool PermissionConditionScriptable_ChestDrag::CanExecute() {
    return saveIntChestOpened->intValue() > 1;
}

bool PermissionConditionScriptable_ChestDrag::CanExecuteSpecific(const MergeItemInfoClass& item) const {
    // One opened chest is enough here, while the general question needs two; items other than
    // Chest1 need none.
    return item.type != MergeItemEnum::Chest1 || saveIntChestOpened->intValue() > 0;
}

bool PermissionConditionScriptable_ShowDiscovery::CanExecute() {
    return playMatch3Holder->GetLevelNum() >= showLevel;
}
