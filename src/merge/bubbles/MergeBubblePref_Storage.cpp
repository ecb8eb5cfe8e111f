/*
 * Keeps a bubble's record, and turns each change of it into events that drive the display, the
 * saving and the bubble's own end. Create loads the record, places the object and only then
 * connects the master to the changes. A tap moves items from the record to empty cells one by one
 * and announces each step. When an announced record has no items left, the bubble reports itself
 * to the master and is destroyed.
 */
#include "merge/bubbles/MergeBubblePref_Storage.hpp"

#include "framework/toasts/ToastManager.hpp"
#include "merge/board/MergeGridCell.hpp"
#include "merge/board/MergeGridMaster.hpp"
#include "merge/bubbles/BubbleMaster_Storage.hpp"
#include "merge/bubbles/MergeBubbleClass.hpp"
#include "merge/bubbles/MergeBubblePref.hpp"
#include "merge/bubbles/MergeBubblePref_Graphic.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/text/LocalizedString.hpp"
#include "platform/text/LocalizedText.hpp"

#include <algorithm>

MergeBubblePref_Storage& MergeBubblePref_Storage::Create(const MergeBubblePref_Storage& bubbleTemplate,
                                                         SceneObject& parent, const MergeBubbleClass& record,
                                                         bool isNowCreated, BubbleMaster_Storage& master) {
    MergeBubblePref_Storage& bubble = Instantiate(bubbleTemplate, &parent);
    bubble.RefreshData(record);
    // Set after the first RefreshData, so that the events of loading cannot make DestroyEmpty
    // remove a bubble that is still being built.
    bubble._isCreated = true;
    // Must come before NewCreation, because the float starts from the object's position.
    bubble.Object().SetPosition(record.pos);
    bubble.OnDestroyEvent.Add(master, [&master](MergeBubblePref_Storage& empty) { master.RemoveEmptyBubble(empty); });
    if (isNowCreated) {
        bubble.NewCreation();
    }
    // Connected last, so the changes raised during the setup above do not reach the master.
    bubble.OnBubbleDataChangeEvent.Add(master, &BubbleMaster_Storage::ChangeAndSaveBubbleData);
    return bubble;
}

void MergeBubblePref_Storage::HandleCreated() {
    MergeBubblePref::HandleCreated();
    OnBubbleDataChangeEvent.Add(*this, &MergeBubblePref_Storage::DestroyEmpty);
}

void MergeBubblePref_Storage::RefreshData(const MergeBubbleClass& record) {
    _bubbleData = record;
    AnnounceItems();
    // A type without an entry gets the empty string, which shows no title.
    const auto title = std::ranges::find(titleList, record.type, &MergeBubbleTitle::bubbleType);
    bubblePrefHelper->bubbleGraphic->SetTitle(title == titleList.end() ? LocalizedString() : title->titleString);
}

void MergeBubblePref_Storage::AnnounceItems() {
    OnItemsChangedEvent.Raise(_bubbleData.itemInfos);
    OnBubbleDataChangeEvent.Raise(_bubbleData);
}

void MergeBubblePref_Storage::DestroyEmpty(const MergeBubbleClass& record) {
    // The event goes out before the destruction, while listeners can still use the bubble.
    if (_isCreated && record.itemInfos.empty()) {
        OnDestroyEvent.Raise(*this);
        Object().Destroy();
    }
}

void MergeBubblePref_Storage::OnClick() {
    Log::Info("MergeBubblePref_Storage onClick start ");
    const MergeGridMaster& board = *MergeGridMaster::instance;
    while (!_bubbleData.itemInfos.empty()) {
        // Checked again for each item: with three items and room for two, the last two in the list
        // leave, the toast appears and the first stays in the bubble.
        if (!board.HasEmptyCell()) {
            ToastManager::TryShowToast(noEmptyCellToast);
            return;
        }
        board.FindRandomEmptyCell().PutNewItem(&itemHolder->CreateItem(_bubbleData.itemInfos.back(), &Object()));
        _bubbleData.itemInfos.pop_back();
        AnnounceItems();
    }
}

void MergeBubblePref_Storage::SavePosition() {
    _bubbleData.pos = Object().Position();
    OnBubbleDataChangeEvent.Raise(_bubbleData);
}
