/*
 * Links a tab's button to the menu: a click first asks CanOpen and then raises the tab's index,
 * while the page itself changes only through TabOpen and TabClose.
 */
#include "shop/menu/MergeMenu_ShopTab.hpp"

#include "home/views/ButtonManager.hpp"

void MergeMenu_ShopTab::StartInitial(int tabIndex, std::function<void(int)> OpenRecall) {
    _buttonManager->SetAction([tab = Ref<MergeMenu_ShopTab>(*this)] { tab->OnTabClick(); });
    index = tabIndex;
    OpenRecallEvent.Add(*this, std::move(OpenRecall));
}

void MergeMenu_ShopTab::OnTabClick() {
    if (CanOpen()) {
        OpenRecallEvent.Raise(index);
    }
}

void MergeMenu_ShopTab::TabOpen() {
    Object().SetActive(true);
    _buttonManager->ChangeGraphic(/*isClicked=*/true);
    OnTabOpenEvent.Raise();
    // Runs last, so an override fills a page that is already active.
    Show();
}

void MergeMenu_ShopTab::TabClose() {
    Object().SetActive(false);
    _buttonManager->ChangeGraphic(/*isClicked=*/false);
}
