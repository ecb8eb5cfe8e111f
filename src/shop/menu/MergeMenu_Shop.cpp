/*
 * Opens the shop on a chosen tab and keeps the others closed. Requests arrive as events while the
 * menu is enabled: AskedTabSet notes the tab, and OpenNowExtra reads it. MenuOpen_Purchasable goes
 * past that path, straight to the gem tab without the tab bar.
 */
#include "shop/menu/MergeMenu_Shop.hpp"

#include "merge/world/MergeEventHolderSciptable.hpp"
#include "platform/core/Lists.hpp"
#include "platform/ui/Button.hpp"
#include "shop/menu/MergeMenu_ShopTab.hpp"

namespace {

constexpr int kGemTabIndex = 0;

}  // namespace

void MergeMenu_Shop::HandleEnabled() {
    eventHolder->CallMenuOpenEventShop.Add(*this, &MergeMenu_Shop::MenuOpenAskedSpecificTab);
    eventHolder->CallMenuOpenEventShop_Purchasable.Add(*this, &MergeMenu_Shop::MenuOpen_Purchasable);
}

void MergeMenu_Shop::HandleStarted() {
    for (int i = 0; i < Lists::Count(TabList); ++i) {
        // The position in TabList becomes the tab's index, which TabActivation later compares.
        TabList[i]->StartInitial(i, [menu = Ref<MergeMenu_Shop>(*this)](int index) { menu->TabActivation(index); });
    }
    closeButton->onClick.Add(*this, &MergeMenu_Shop::MenuClose);
}

void MergeMenu_Shop::HandleDisabled() {
    eventHolder->CallMenuOpenEventShop.RemoveAll(*this);
    eventHolder->CallMenuOpenEventShop_Purchasable.RemoveAll(*this);
}

void MergeMenu_Shop::MenuOpenAskedSpecificTab(ShopEnum asked) {
    // Must precede MenuOpen, or the opening would not see the request.
    AskedTabSet(asked);
    MenuOpen();
}

void MergeMenu_Shop::MenuOpen_Purchasable() {
    ShowContent(true);
    TabActivation(kGemTabIndex);
    tabParentObject->SetActive(false);
}

void MergeMenu_Shop::AskedTabSet(ShopEnum asked) {
    isAskedTab = true;
    // Any kind but Gem leads to the same tab as no request at all.
    indexAskedTab = asked == ShopEnum::Gem ? kGemTabIndex : startTabIndex;
}

void MergeMenu_Shop::OpenNowExtra() {
    // Undoes the hiding done by MenuOpen_Purchasable.
    tabParentObject->SetActive(true);
    TabActivation(isAskedTab ? indexAskedTab : startTabIndex);
    AskedTabReset();
}

void MergeMenu_Shop::TabActivation(int index) {
    // Each tab is told either to open or to close, so an index that matches none closes them all.
    for (const Ref<MergeMenu_ShopTab>& tab : TabList) {
        if (tab->Index() == index) {
            tab->TabOpen();
        } else {
            tab->TabClose();
        }
    }
}
