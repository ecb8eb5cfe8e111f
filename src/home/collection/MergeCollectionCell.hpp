#pragma once

#include "merge/catalogue/MergeItemInfoClass.hpp"
#include "platform/scene/Component.hpp"

class Button;
class Image;
class Material;
class MergeEventHolderSciptable;
class MergeItemHolderClass;
class MergeItemHolderScriptable;
class ResourceHolderScriptable;
class ShopBundleHolderSciptable;

/// One level of a chain in the collection book: grey until it is found, then a gift to tap, then the item itself.
class MergeCollectionCell : public Component {
public:
    Ref<Image> iconImage;
    Ref<Material> grayMaterial;
    Ref<SceneObject> questionObject;
    /// Points at the next level.
    Ref<SceneObject> arrowObject;
    Ref<SceneObject> giftObject;
    Ref<MergeItemHolderScriptable> itemHolder;
    Ref<Button> cellButton;
    Ref<ShopBundleHolderSciptable> shopHolder;
    Ref<MergeEventHolderSciptable> eventHolder;
    Ref<ResourceHolderScriptable> resourceHolder;
    Event<> OnOpenRewardEvent;

    static MergeCollectionCell& Create(const MergeCollectionCell& cellTemplate, SceneObject* parent);

    bool isUnlock() const;
    bool isRewardCollected() const;

    void SetData(const MergeItemInfoClass& itemInfo) { _itemInfo = itemInfo; }
    void RefreshGraphic();
    void RefreshLastCell(bool isLast) { arrowObject->SetActive(!isLast); }
    void OnClick();

    void HandleCreated() override;

private:
    const MergeItemHolderClass& Chain() const;
    bool HasGift() const { return isUnlock() && !isRewardCollected(); }
    void CollectGift();

    MergeItemInfoClass _itemInfo;
};
