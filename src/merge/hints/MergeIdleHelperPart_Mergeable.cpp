/*
 * Looks for three equal items on the screen that could merge, points a bouncing arrow at each and,
 * while the player is below both practice limits, adds a card that acts out the merge. TryShow
 * takes the cells from the view handler, ShowPointers places the arrows, and the card picks its
 * corner from where the group lies. Arrows and card are made when first needed; Hide only switches
 * them off, so the next TryShow uses them again.
 */
#include "merge/hints/MergeIdleHelperPart_Mergeable.hpp"

#include "framework/utilities/GlobalMethodHelper.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "merge/hints/MergeIdleHelperManager.hpp"
#include "merge/hints/ViewScreenGridCellsHandler.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/scene/UiRect.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "services/saved/SavedValues.hpp"

#include <algorithm>

namespace {

constexpr float kMovingItemScale = 0.8f;

}  // namespace

void MergeIdleHelperPart_Mergeable_Pointer::Show(Vector3 cellPosition) {
    pointedAt_ = cellPosition + offsetPos;
    Object().SetPosition(pointedAt_);
    anim->Stop();
    anim->Play(animClipBounce);
    Object().SetActive(true);
}

void MergeIdleHelperPart_Mergeable_Pointer::HandleLateFrame() {
    Object().SetPosition(pointedAt_);
}

void MergeIdleHelperPart_Mergeable_Teach::HandleCreated() {
    mainCanvas->sortingOrder = layerHolder->layerShowOverHUD;
}

bool MergeIdleHelperPart_Mergeable_Teach::IsAvailable() const {
    // Both counts must be below their limits. With 25 and 20, a player with 24 merges and 19
    // opened chests still gets the card, and the 25th merge or the 20th chest ends it.
    const bool isAvailable =
        itemHolder->TotalMergeCount() < mergeDoneLimit && saveIntChestOpened->intValue() < chestOpenedLimit;
    Log::Error("Mergeable Teach IsAvailable.{0}", isAvailable);
    return isAvailable;
}

void MergeIdleHelperPart_Mergeable_Teach::Show(const MergeCellList& group, const Camera* camera) {
    if (group.empty() || !camera) {
        Log::Error("ERROR: can NOT show TeachScreen");
        return;
    }
    // The cells of a group hold equal items, so the first speaks for all. GetMergeableGridCells
    // leaves out items at their highest level, which is why an upgrade can be asked for below.
    const MergeItemInfoClass& item = group.front()->ItemInfo();
    const Ref<Sprite> sprite = itemHolder->GetItemSprite(item);
    for (const auto& image : movingItemImages) {
        GlobalMethodHelper::ImageMethod_SetSpriteSizeAndPivot(*image, sprite, kMovingItemScale);
    }
    itemCurrent->sprite = sprite;
    itemUpgrade->sprite = itemHolder->GetItemSprite(itemHolder->GetUpgradeInfo(item));
    PlaceAwayFrom(group, *camera);
    Object().SetActive(true);
    teachAnimator->Play("Open");
}

void MergeIdleHelperPart_Mergeable_Teach::PlaceAwayFrom(const MergeCellList& group, const Camera& camera) {
    Vector3 center;
    for (const auto& cell : group) {
        center += cell->Object().Position() / static_cast<float>(group.size());
    }
    // Viewport x runs from 0 at the left edge to 1 at the right. A group centred at 0.7 sends the
    // card to the top left with offset (80, -80), one at 0.3 to the top right with (-80, -80), so
    // the card keeps off the items it is about.
    const bool isGroupOnRight = camera.WorldToViewportPoint(center).x >= 0.5f;
    const Vector2 corner = isGroupOnRight ? Anchor::kTopLeft : Anchor::kTopRight;
    backgroundRect->Rect().SetPivot(corner).SetAnchor(corner).SetAnchoredPosition(
        {isGroupOnRight ? offsetPos : -offsetPos, -offsetPos});
}

void MergeIdleHelperPart_Mergeable::HandleCreated() {
    displayCanvas->sortingOrder = layerHolder->layerItemIconGrab;
}

bool MergeIdleHelperPart_Mergeable::TryShow() {
    ViewScreenGridCellsHandler& view = *idleHelperManager->viewScreenGridCellsHandler;
    // No new search is asked for, so this reads the lists as the last FindVisibleGridCells left
    // them. Run that first when the board or the view has changed.
    const MergeCellList group = ViewScreenGridCellsHandler::GetMergeableGridCells(view.GetVisibleGridsWithItem());
    if (group.empty()) {
        return false;
    }
    displayParent->SetActive(true);
    ShowPointers(group);
    // The template is asked, not the instance, so no card is made for a player who is past the
    // limits.
    if (teachPref->IsAvailable()) {
        if (!_teachMerge) {
            _teachMerge = Instantiate(*teachPref, displayParent.Get());
        }
        _teachMerge->Show(group, view.ViewCamera());
    }
    return true;
}

void MergeIdleHelperPart_Mergeable::ShowPointers(const MergeCellList& group) {
    while (_pointers.size() < group.size()) {
        _pointers.emplace_back(Instantiate(*pointerPref, displayParent.Get()));
    }
    // Positions have to be set before the sort, which reads them back from the pointers.
    for (std::size_t i = 0; i < group.size(); ++i) {
        _pointers[i]->Show(group[i]->Object().Position());
    }
    // Lower pointers draw over higher ones.
    std::ranges::stable_sort(_pointers, {}, [](const auto& pointer) { return -pointer->Object().Position().y; });
    // Heights 5, 2 and -1 sort as -5, -2 and 1, so the lowest pointer gets index 2 and is drawn
    // last. The sort also reorders the pool, which does no harm because the next Show places each
    // pointer afresh.
    for (int i = 0; i < Lists::Count(_pointers); ++i) {
        _pointers[i]->Object().SetSiblingIndex(i);
    }
}

void MergeIdleHelperPart_Mergeable::Hide() {
    for (const auto& pointer : _pointers) {
        pointer->Object().SetActive(false);
    }
    displayParent->SetActive(false);
    if (_teachMerge) {
        _teachMerge->Object().SetActive(false);
    }
}
