/*
 * Creates the merge cards once, from the special or the normal list as isSpecialTab says. Each
 * later showing only gives the cards their delays again and sets the countdown anew.
 */
#include "shop/menu/MergeMenu_ShopTab2.hpp"

#include "framework/toasts/ToastManager.hpp"
#include "home/views/Children.hpp"
#include "home/views/TimerDisplayer.hpp"
#include "platform/core/Lists.hpp"
#include "shop/cards/ShopBundleMergePref.hpp"
#include "shop/catalogue/ShopBundleHolderSciptable.hpp"

bool MergeMenu_ShopTab2::CanOpen() {
    if (isTabLock) {
        // The toast comes from the check itself, so asking a locked tab whether it can open has a
        // visible effect.
        ToastManager::TryShowToast(lockString);
    }
    return !isTabLock;
}

void MergeMenu_ShopTab2::Show() {
    if (!std::exchange(_isCreatedTab, true)) {
        CreateCards();
    }
    for (int i = 0; i < Lists::Count(bundleMergeList); ++i) {
        bundleMergeList[i]->SetData(ShowDelayOf(i));
    }
    timerDisplayer->OnShowEnable(shopBundleHolder->GetBundleTimer(), /*isClockVersion=*/true);
}

void MergeMenu_ShopTab2::CreateCards() {
    DestroyChildren(*listParent);
    for (const auto& bundle :
         isSpecialTab ? shopBundleHolder->BundleMergeSpecials() : shopBundleHolder->BundleMergeNormals()) {
        bundleMergeList.emplace_back(bundleMergePref->Create(listParent.Get(), bundle));
    }
}
