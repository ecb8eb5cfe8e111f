#pragma once

#include "platform/scene/Component.hpp"

class Animator;
class Canvas;
class Image;
class MergeHUD;
class MergeLayerHolderScriptable;
class Sprite;
class Text;

/// One reward that pops out beside a HUD button and drops into it. Its clip "Pop" must end by calling `EndAnimation`.
class HUDRewardDrop_Item : public Component {
public:
    using EndAction = std::function<void(int amount)>;

    Ref<MergeLayerHolderScriptable> layerHolder;
    Ref<Canvas> mainCanvas;
    Ref<Image> iconImage;
    Ref<SceneObject> objectTransform;
    Ref<Animator> anim;
    Ref<Text> amountText;
    /// How far from the button it starts, when it drops to the left.
    Vector3 sideOffset;
    float TotalDropAnimationDuration = 2;

    static HUDRewardDrop_Item& Create(const HUDRewardDrop_Item& itemTemplate, SceneObject* parent, int amountValue,
                                      EndAction endAction, bool isDropToLeft, Ref<Sprite> iconSprite,
                                      const SceneObject& destinationTransform, bool showAmount);

    void SetAmount(int amountValue, bool showAmount);
    bool IsDropToLeft() const { return _isDropToLeft; }
    void EndAnimation();

    void HandleCreated() override;

private:
    int _amountValue = 0;
    EndAction endAction;
    bool _isDropToLeft = false;
};

/// Drops rewards into HUD buttons, once the HUD has slid in.
class HUDRewardDrop : public Component {
public:
    static inline Ref<HUDRewardDrop> instance;

    Ref<HUDRewardDrop_Item> _rewardDropItem;
    Ref<MergeHUD> mergeHUD;

    /// Whether a drop is still waiting for the HUD.
    bool HasRewardDrop() const { return _dropStackCount > 0; }
    float DropDuration() const { return _rewardDropItem->TotalDropAnimationDuration; }

    /// `endAction`, which may be empty, gets `dropValue` when the reward has landed.
    void DropItem(int dropValue, HUDRewardDrop_Item::EndAction endAction, bool isDropToLeft, Ref<Sprite> iconSprite,
                  SceneObject& destinationTransform, bool showAmount);

    void HandleCreated() override;

private:
    Routine WhenHudRests(Action drop);

    int _dropStackCount = 0;
};
