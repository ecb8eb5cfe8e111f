#pragma once

#include "platform/text/LocalizedString.hpp"
#include "shop/menu/MergeMenu_ShopTab.hpp"

class ShopBundleHolderSciptable;
class ShopBundleMergePref;
class TimerDisplayer;

/// A page of merge items for coins, with a countdown to the next stock.
class MergeMenu_ShopTab2 : public MergeMenu_ShopTab {
public:
    Ref<ShopBundleMergePref> bundleMergePref;
    Ref<SceneObject> listParent;
    Ref<ShopBundleHolderSciptable> shopBundleHolder;
    bool isSpecialTab = false;
    /// What a locked tab says instead of opening.
    LocalizedString lockString;
    bool isTabLock = false;
    Ref<TimerDisplayer> timerDisplayer;

    bool CanOpen() override;

private:
    void Show() override;
    void CreateCards();

    std::vector<Ref<ShopBundleMergePref>> bundleMergeList;
    bool _isCreatedTab = false;
};
