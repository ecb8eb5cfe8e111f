/*
 * Connects the collection book to the events that open it and select items in it. An open request
 * goes through AddWaitingToOpen, and the helper fills the pages in OpenNowExtra. The enlarged view
 * is driven separately, by the selection event that the cells raise.
 */
#include "home/collection/MergeMenu_Collection.hpp"

#include "home/collection/MergeCollectionCell.hpp"
#include "home/collection/MergeMenu_CollectionHelper.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/text/LocalizedText.hpp"
#include "platform/ui/Button.hpp"

void MergeMenu_Collection::AwakeExtra() {
    closeButton->onClick.Add(*this, &MergeMenu_Collection::RemoveWaiting);
}

void MergeMenu_Collection::HandleEnabled() {
    // Added on enabling and removed on disabling, so that switching the menu off and on does not
    // leave two listeners that each ask to open it.
    eventHolder->CallMenuOpenEventCollcetion.Add(*this, &MergeMenu_Collection::AddWaitingToOpen);
}

void MergeMenu_Collection::HandleDisabled() {
    eventHolder->CallMenuOpenEventCollcetion.RemoveAll(*this);
}

void MergeMenu_Collection::OpenNowExtra() {
    collectionHelper->OpenMenu();
}

void MergeMenu_Collection_ShowBigItem::HandleEnabled() {
    // Nothing is selected yet, so the enlarged cell and its level text stay hidden until the first
    // tap.
    SetShown(false);
    eventHolder->OnCollectionMenuItemSelectedEvent.Add(*this, &MergeMenu_Collection_ShowBigItem::Show);
}

void MergeMenu_Collection_ShowBigItem::HandleDisabled() {
    eventHolder->OnCollectionMenuItemSelectedEvent.RemoveAll(*this);
}

void MergeMenu_Collection_ShowBigItem::SetShown(bool isShown) {
    _mergeCollectionCell->Object().SetActive(isShown);
    localizationParam->Object().SetActive(isShown);
}

void MergeMenu_Collection_ShowBigItem::Show(MergeItemInfoClass item) {
    SetShown(true);
    // The data goes in before the redraw, which looks up the sprite and the unlocked state by it.
    _mergeCollectionCell->SetData(item);
    _mergeCollectionCell->RefreshGraphic();
    localizationParam->Set("LEVEL", item.level);
}
