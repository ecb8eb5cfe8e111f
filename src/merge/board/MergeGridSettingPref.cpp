/*
 * Shows the menu over one cell's item and turns its buttons into events. SetGridCell comes first,
 * then Activation(true) starts the arrow, and ArrowFilled marks the menu completed, which lets it
 * stay open when the finger lifts.
 */
#include "merge/board/MergeGridSettingPref.hpp"

#include "merge/board/MergeDragPosHelper.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/items/MergeGridItem.hpp"
#include "merge/items/MergeGridItem_Graphic.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"

void MergeGridSettingPref::HandleCreated() {
    buttonDelete->onClick.Add(*this, &MergeGridSettingPref::ButtonFuncDelete);
    buttonInfo->onClick.Add(*this, &MergeGridSettingPref::ButtonFuncInfo);
}

void MergeGridSettingPref::SetGridCell(MergeGridCell& cell) {
    _gridCell = cell;
}

void MergeGridSettingPref::Activation(bool show) {
    // Read before SetActive, which would otherwise hide the change from hidden to shown.
    const bool wasShown = Object().IsActiveSelf();
    Object().SetActive(show);
    if (!show) {
        // Reset on hiding, so that the next hold has to fill the arrow again.
        isCompleted_ = false;
    } else if (!wasShown) {
        _animator->Play("showArrow");
        Log::Warning("ToDo: this UI always appear for the grabbed item, so it can be less than grab layer");
        _canvas->sortingOrder = _gridCell->GetGridItem()->Object().Get<MergeGridItem_Graphic>().GetOrderInLayer();
        Object().SetPosition(MergeDragPosHelper::WorldToScreenSpacePos(_gridCell->Object()));
    }
}

void MergeGridSettingPref::ArrowFilled() {
    _animator->Play("showField");
    isCompleted_ = true;
}

// Only asks for the delete menu. The item stays in its cell until ItemSold is called.
void MergeGridSettingPref::ButtonFuncDelete() {
    eventHolder->CallMenuOpenEventDelete.Raise(*_gridCell);
}

void MergeGridSettingPref::ButtonFuncInfo() {
    eventHolder->CallMenuOpenEventCollcetion.Raise();
    Activation(false);
}

void MergeGridSettingPref::ItemSold() {
    _gridCell->RemoveItem();
}
