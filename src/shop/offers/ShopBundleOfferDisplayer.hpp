#pragma once

#include "home/rewards/RewardFlyEnum.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/Component.hpp"
#include "services/wallet/ShopResourceClass.hpp"

class RewardMaster_FlyObjectPref;
class ShopBundleHolderSciptable;
class ShopResourceBundle;

struct DisplayerGridRule {
    int rows = 1;
    int cols = 1;
    float scale = 1;
};

/// Which grid suits which number of icons.
class ShopBundleOfferDisplayerScriptable : public Asset {
public:
    /// The first is for one icon; the last also serves any greater number.
    std::vector<DisplayerGridRule> gridRules{{1, 1}, {1, 2}, {2, 2}, {2, 2}, {2, 3}, {2, 3}, {2, 4}, {2, 4},
                                             {3, 3}, {3, 4}, {3, 4}, {3, 4}, {4, 4}, {4, 4}, {4, 4}};

    DisplayerGridRule GetGridRule(int count) const;
};

/// Lays out resources as reward icons in centred rows. The same icons can fly to the HUD afterwards.
class ShopBundleOfferDisplayer : public Component {
public:
    Ref<SceneObject> resourceParent;
    bool hasShowPermission = false;
    Ref<ShopBundleHolderSciptable> shopBundleHolderSo;
    Ref<ShopBundleOfferDisplayerScriptable> displayerSo;
    Ref<RewardMaster_FlyObjectPref> _flyObjectPref;
    Event<> OnEnableEvent;
    /// For trying out a layout.
    std::vector<ShopResourceClass> fakeResources;

    // Neither does anything while the displayer is inactive. Only the first spells out "all powerups" and the like.
    void Show(const ShopResourceBundle& bundle, RewardFlyEnum kind);
    void Show(const std::vector<ShopResourceClass>& resources, RewardFlyEnum kind);
    void FakeShow();

    /// Makes the icons grow to their full size over their flight.
    void FlyChangeScale();
    void FlyToHud();

    static Vector2 GetCellSize(float width, float height) { return {width, height}; }

    void HandleEnabled() override { OnEnableEvent.Raise(); }

private:
    bool CanShow() const { return hasShowPermission && Object().IsActiveInHierarchy(); }
    void PlaceIcons();

    std::vector<Ref<RewardMaster_FlyObjectPref>> _flyObjectShowList;
    RewardFlyEnum _currentFlyState = RewardFlyEnum::ShineInPlace;
};
