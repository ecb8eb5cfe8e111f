#pragma once

#include "shop/menu/MergeMenu_ShopTab.hpp"

class BadgeMarker;
class PermissionConditionScriptable;
class ShopBundleHolderSciptable;
class ShopBundleViewBase;

using ShopBundleViews = std::vector<Ref<ShopBundleViewBase>>;

/// Chooses the cards of the short shop.
class MergeMenu_ShopTab1_Helper : public Component {
public:
    static constexpr int kFeaturedCount = 2;

    void MarkFeatured(const ShopBundleViews& cards) const;
};

/// The page of what is sold for money, and of the free chest. It opens on a short selection that unfolds on request.
class MergeMenu_ShopTab1 : public MergeMenu_ShopTab {
public:
    Ref<MergeMenu_ShopTab1_Helper> tabHelper;
    Ref<ShopBundleViewBase> bungleViewLarge;
    Ref<ShopBundleViewBase> bundleViewGem;
    Ref<ShopBundleViewBase> bundleViewFreeChest;
    Ref<ShopBundleViewBase> bundleViewShowMore;
    Ref<PermissionConditionScriptable> permissionFreeChest;
    Ref<BadgeMarker> badgeMarker;
    Ref<SceneObject> listParent_Larges;
    Ref<SceneObject> listParent_Smalls;
    Ref<ShopBundleHolderSciptable> shopBundleHolder;

    void StartInitial(int tabIndex, std::function<void(int)> OpenRecall) override;

private:
    void Show() override;
    void CreateCards();
    void ShowBundles(bool isFull);
    void RefreshBadge();

    ShopBundleViews viewList_large;
    ShopBundleViews viewList_small;
    Ref<ShopBundleViewBase> _createdViewFreeChest;
    Ref<ShopBundleViewBase> _createdViewShowMore;
    bool _isCreatedTab = false;
};
