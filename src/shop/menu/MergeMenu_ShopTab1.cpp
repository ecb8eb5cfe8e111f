/*
 * Creates the cards on the first showing and afterwards only changes which of them are visible.
 * Each opening goes back to the featured cards, and the show-more card calls ShowBundles again
 * with everything shown. The badge follows the free chest's permission from StartInitial on,
 * whether or not the page has been opened.
 */
#include "shop/menu/MergeMenu_ShopTab1.hpp"

#include "home/hud/BadgeMarker.hpp"
#include "home/views/Children.hpp"
#include "merge/world/PermissionConditionScriptable.hpp"
#include "platform/core/Lists.hpp"
#include "platform/ui/Layout.hpp"
#include "shop/cards/ShopBundleViewBase.hpp"
#include "shop/catalogue/ShopBundleHolderSciptable.hpp"

namespace {

bool IsGemPack(const ShopResourceBundle& bundle) {
    // Gems must be all that the bundle holds. Gems together with anything else make it a large
    // card.
    return bundle.resources.size() == 1 && bundle.resources.front().type == ShopEnum::Gem;
}

}  // namespace

void MergeMenu_ShopTab1_Helper::MarkFeatured(const ShopBundleViews& cards) const {
    for (int i = 0; i < Lists::Count(cards); ++i) {
        cards[i]->IsFeatured = i < kFeaturedCount;
    }
}

void MergeMenu_ShopTab1::StartInitial(int tabIndex, std::function<void(int)> OpenRecall) {
    MergeMenu_ShopTab::StartInitial(tabIndex, std::move(OpenRecall));
    permissionFreeChest->OnChangeCondition.Add(*this, &MergeMenu_ShopTab1::RefreshBadge);
    RefreshBadge();
}

void MergeMenu_ShopTab1::Show() {
    if (!std::exchange(_isCreatedTab, true)) {
        CreateCards();
    }
    ShowBundles(/*isFull=*/false);
    RefreshBadge();
}

void MergeMenu_ShopTab1::CreateCards() {
    DestroyChildren(*listParent_Larges);
    DestroyChildren(*listParent_Smalls);
    for (const ShopResourceBundle& bundle : shopBundleHolder->BundleResources) {
        if (IsGemPack(bundle)) {
            // Gem packs are listed without a look at the purchases, so they stay on sale; the
            // other bundles are left out once bought.
            viewList_small.emplace_back(bundleViewGem->Create(listParent_Smalls.Get(), bundle));
        } else if (!shopBundleHolder->IsUidPurchased(bundle.Uid())) {
            viewList_large.emplace_back(bungleViewLarge->Create(listParent_Larges.Get(), bundle));
        }
    }
    _createdViewFreeChest = bundleViewFreeChest->Create(listParent_Smalls.Get());
    _createdViewShowMore = bundleViewShowMore->Create(listParent_Smalls.Get());
    _createdViewShowMore->AddClickAction([tab = Ref<MergeMenu_ShopTab1>(*this)] { tab->ShowBundles(/*isFull=*/true); });
    tabHelper->MarkFeatured(viewList_large);
    tabHelper->MarkFeatured(viewList_small);
}

void MergeMenu_ShopTab1::ShowBundles(bool isFull) {
    int shownCount = 0;
    const auto show = [&](ShopBundleViewBase& card, bool isShown) {
        // The delay counts only the cards shown so far, so hidden ones leave no gap. With a start
        // of 0.2 and 0.1 between, the third visible card waits 0.4.
        card.SetData(isShown, ShowDelayOf(shownCount));
        shownCount += isShown ? 1 : 0;
    };
    for (const ShopBundleViews* cards : {&viewList_large, &viewList_small}) {
        for (const Ref<ShopBundleViewBase>& card : *cards) {
            show(*card, isFull || card->IsFeatured);
        }
    }
    show(*_createdViewFreeChest, true);
    // With everything shown there is nothing left to unfold, so this card hides itself.
    show(*_createdViewShowMore, !isFull);
    Layout::Rebuild(Object());
}

void MergeMenu_ShopTab1::RefreshBadge() {
    badgeMarker->ShowAlert(permissionFreeChest->CanExecute());
}
