#pragma once

#include "merge/world/PermissionConditionScriptable.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "shop/cards/ShopBundleViewBase.hpp"

class BadgeMarker;
class Image;
class MergeEventHolderSciptable;
class SaveIntScriptable;
class TimerDisplayer;

/// The card that gives a chest away once on each day of the UTC calendar.
class ShopBundleView_FreeChest : public ShopBundleViewBase {
public:
    Ref<SceneObject> timerObject;
    Ref<TimerDisplayer> timerDisplayer;
    Ref<BadgeMarker> badgeMarker;
    Ref<PermissionConditionScriptable> permissioFreeChest;
    Ref<SaveIntScriptable> saveIntChestToOpen;
    Ref<Image> chestImage;
    Ref<MergeEventHolderSciptable> eventHolder;
    AnimationCurve flyScaleCurve;

    bool IsReady() const;
    void RefreshGraphic();
    /// For testers: as if the last chest had been taken a day earlier.
    void Fake_ReadyChest();

private:
    void Init(const ShopResourceBundle&) override { RefreshGraphic(); }
    void OnClickExtra() override;
    void ClaimReward();
    void FlyChest();
};

/// Tells the badges on the shop's tab and HUD button whether the free chest is waiting.
class PermissionConditionScriptable_FreeChest : public PermissionConditionScriptable {
public:
    /// The card's template will do.
    Ref<ShopBundleView_FreeChest> freeChest;

    bool CanExecute() override { return freeChest->IsReady(); }
};
