/*
 * Runs the tabs of the collection book and lists the chains of the selected world. Opening the
 * menu numbers the tabs once, then selects the first world and refreshes the badges. Each change
 * of world throws the rows away and builds them again from the catalogue. A claimed gift refreshes
 * only the badges here, since the cell redraws itself.
 */
#include "home/collection/MergeMenu_CollectionHelper.hpp"

#include "framework/toasts/ToastManager.hpp"
#include "home/collection/MergeCollectionLayout.hpp"
#include "home/hud/BadgeMarker.hpp"
#include "home/views/Children.hpp"
#include "merge/catalogue/MergeItemHolderClass.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Lists.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Layout.hpp"

namespace {

constexpr int kOpenWorlds = 2;
constexpr int kTabCount = 4;

}  // namespace

void MergeCollectionTabButton::RefreshGraphic(bool isActivate) {
    // The list needs both sprites, as a missing one makes at() throw.
    buttonImage->sprite = buttonSprites.at(isActivate ? 1 : 0);
}

void MergeCollectionTabButton::ActiveBadgeMarker(bool active) {
    badgeMarker->ShowAlert(active);
}

void MergeCollectionTabButton::OnClick() {
    collectionHelper->OpenTab(TabNum());
}

void MergeMenu_CollectionHelper::HandleEnabled() {
    eventHolder->OnCollectionClaimGiftEvent.Add(*this, &MergeMenu_CollectionHelper::RefreshBadges);
}

void MergeMenu_CollectionHelper::HandleDisabled() {
    eventHolder->OnCollectionClaimGiftEvent.RemoveAll(*this);
}

void MergeMenu_CollectionHelper::OpenMenu() {
    // The exchange returns the old flag, so the numbering runs on the first opening only. It has
    // to come before OpenTab: an unnumbered tab has number 0 and would match no world.
    if (!std::exchange(_isInit, true)) {
        for (int i = 0; i < Lists::Count(tabButtons); ++i) {
            tabButtons[i]->SetData(i + 1);
        }
    }
    OpenTab(1);
    RefreshBadges();
}

// Tabs 1 and 2 show their world, 3 and 4 only raise the locked toast and leave the current rows in
// place, and a number such as 0 or 5 is logged as an error.
void MergeMenu_CollectionHelper::OpenTab(int tabNum) {
    if (tabNum < 1 || tabNum > kTabCount) {
        Log::Error("ERROR: collection tabIndex {} NOT exist", tabNum);
    } else if (tabNum > kOpenWorlds) {
        ToastManager::TryShowToast(lockTabToast);
    } else {
        ShowWorld(tabNum);
    }
}

void MergeMenu_CollectionHelper::ShowWorld(int world) {
    DestroyChildren(*layoutParent);
    for (const MergeItemHolderClass& chain : itemHolder->GetMergeItems()) {
        if (chain.worldOpen == world) {
            MergeCollectionLayoutBanner::Create(*itemLayoutBannerPref, layoutParent.Get()).SetData(chain.itemName);
            MergeCollectionLayout::Create(*itemLayoutPref, layoutParent.Get()).SetData(chain);
        }
    }
    // Runs once, after the last row is in, rather than after each one.
    Layout::Rebuild(*layoutParent);
    for (const auto& tab : tabButtons) {
        tab->Activation(tab->TabNum() == world);
    }
}

void MergeMenu_CollectionHelper::RefreshBadges() {
    for (const auto& tab : tabButtons) {
        tab->ActiveBadgeMarker(itemHolder->HasCollectionGift_OneWorldItems(tab->TabNum()));
    }
}
