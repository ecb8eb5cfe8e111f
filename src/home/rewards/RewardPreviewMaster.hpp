#pragma once

#include "platform/scene/Component.hpp"
#include "services/wallet/ShopResourceClass.hpp"

class Canvas;
class MergeLayerHolderScriptable;
class RewardMaster_FlyObjectPref;

/// A bubble that points at a chest and shows what is in it, until the player touches anything else.
class RewardPreviewDisplayer : public Component {
public:
    Ref<MergeLayerHolderScriptable> layerHolder;
    Ref<Canvas> canvas;
    Ref<SceneObject> bgRect;
    /// Points up while it is not turned.
    Ref<SceneObject> pointerTransform;
    float sideSpace = 0;
    float betweenIconsSpace = 0;
    float rewardIconWidth = 0;
    float rewardScaleFactor = 1;
    Ref<RewardMaster_FlyObjectPref> flyObjectPref;
    Ref<SceneObject> rewardParent;

    void Show(const std::vector<ShopResourceClass>& rewards);

    void HandleCreated() override;
    void HandleFrame() override;

private:
    void TurnTowardsScreenMiddle();
};

/// Shows one reward preview at a time.
class RewardPreviewMaster : public Component {
public:
    static inline Ref<RewardPreviewMaster> Instance;

    Ref<RewardPreviewDisplayer> rewardPreviewDisplayerPref;

    /// The bubble points at the world position, and moves with `parent`.
    void ShowReward(SceneObject& parent, Vector3 position, const std::vector<ShopResourceClass>& resources);

    void HandleCreated() override;

private:
    Ref<RewardPreviewDisplayer> _currentRewardPreviewDisplayer;
};
