#pragma once

#include "platform/scene/Component.hpp"
#include "shop/balloons/ShopBalloonBundle.hpp"

class BalloonScriptable;
class MergeBubblePref_Balloon;
class MergeEventHolderSciptable;
class MergeMenu_Balloon;
class ShopBundleHolderSciptable;

/// Floats a balloon over the map for each running offer, opens its menu, and hands over the item once it is paid for.
class BubbleMaster_Balloon : public Component {
public:
    Ref<SceneObject> menuParent;
    Ref<MergeMenu_Balloon> menuPref;
    Ref<MergeBubblePref_Balloon> bubblePrefBalloon;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<BalloonScriptable> balloonSo;
    /// Knows of the offers that were paid for while their menu was not there to hear of it.
    Ref<ShopBundleHolderSciptable> shopBundleHolder;

    void NewCreateBalloon() { CreateBalloons(/*atSceneStart=*/false); }
    void CallOpenMenu(MergeBubblePref_Balloon& balloon);
    void OnPurchase(ShopBalloonBundle bought);

    void HandleEnabled() override;
    void HandleStarted() override;
    void HandleDisabled() override;

private:
    void CreateBalloons(bool atSceneStart);
    MergeBubblePref_Balloon* FindBalloon(const std::string& uid);
    Routine DeliverPaidOffers();

    std::vector<Ref<MergeBubblePref_Balloon>> _createdBalloons;
    Ref<MergeMenu_Balloon> _currentMenu;
};
