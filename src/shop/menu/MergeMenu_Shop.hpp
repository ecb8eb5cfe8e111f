#pragma once

#include "home/queue/MergeMenu_Base.hpp"
#include "services/wallet/ShopEnum.hpp"

class Button;
class MergeEventHolderSciptable;
class MergeMenu_ShopTab;

/// The shop: a bar of tabs, of which one shows at a time.
class MergeMenu_Shop : public MergeMenu_Base {
public:
    /// The first sells gems.
    std::vector<Ref<MergeMenu_ShopTab>> TabList;
    int startTabIndex = 1;
    Ref<Button> closeButton;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<SceneObject> tabParentObject;

    void MenuOpen() { AddWaitingToOpen(); }
    void MenuClose() { RemoveWaiting(); }
    /// Opens on the tab for that resource.
    void MenuOpenAskedSpecificTab(ShopEnum asked);
    /// Shows the first tab alone and at once, over whatever else is open.
    void MenuOpen_Purchasable();

    /// For the next opening only.
    void AskedTabSet(ShopEnum asked);
    void AskedTabReset() { isAskedTab = false; }
    void TabActivation(int index);

    void HandleEnabled() override;
    void HandleStarted() override;
    void HandleDisabled() override;

private:
    void OpenNowExtra() override;

    bool isAskedTab = false;
    int indexAskedTab = 0;
};
