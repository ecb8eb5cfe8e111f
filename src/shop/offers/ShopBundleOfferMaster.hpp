#pragma once

#include "home/queue/MenuEnum.hpp"
#include "platform/scene/Component.hpp"

class HUDButton_ShopBundleOffer;
class MergeMenu_ShopBundleOffer;
class PlayMatch3HolderScriptable;
class ShopBundleHolderSciptable;
class ShopBundleOfferController;

/// Puts up the timed offers that are running as the home scene opens, as many as it has menu ids for.
class ShopBundleOfferMaster : public Component {
public:
    Ref<ShopBundleHolderSciptable> shopBundleHolder;
    Ref<ShopBundleOfferController> offerControllerPref;
    std::vector<Ref<HUDButton_ShopBundleOffer>> hudList;
    std::vector<Ref<MergeMenu_ShopBundleOffer>> menuList;
    Ref<SceneObject> hudParent;
    Ref<SceneObject> menuParent;
    Ref<PlayMatch3HolderScriptable> playHolder;
    std::vector<MenuEnum> offerMenuEnums;

    bool HasAvailableMenuEnum() const { return AvailableMenuEnumIndex() >= 0; }
    /// -1 when all are taken.
    int AvailableMenuEnumIndex() const;
    void AddOfferMenuEnumUsed(MenuEnum id) { _offerMenuUsedEnums.push_back(id); }

    // An index beyond either end gives the template at that end.
    HUDButton_ShopBundleOffer& GetHUD(int index) const;
    MergeMenu_ShopBundleOffer& GetMenu(int index) const;

    void HandleStarted() override;

private:
    std::vector<MenuEnum> _offerMenuUsedEnums;
};
