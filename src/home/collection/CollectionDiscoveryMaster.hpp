#pragma once

#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"

class Canvas;
class MergeGridItem;
class MergeItemHolderScriptable;
class MergeLayerHolderScriptable;
class PermissionConditionScriptable;

/// The header above a newly found item. Its clip does all the moving, and must end by calling `EndAnimation`.
class CollectionDiscoveryView : public Component {
public:
    // The timing of the header's letters, for its clip.
    float durationAlphabet = 0.5f;
    float intervalAlphabet = 0.1f;
    AnimationCurve alpahbetBounceCurve;
    Ref<MergeLayerHolderScriptable> layerHolder;
    Ref<Canvas> viewCanvas;

    static CollectionDiscoveryView& Create(const CollectionDiscoveryView& viewTemplate, SceneObject* parent,
                                           Vector3 position);

    void EndAnimation() { Object().Destroy(); }
};

/// Celebrates an item that is made for the first time, and flies its picture into the collection book.
class CollectionDiscoveryMaster : public Component {
public:
    static inline Ref<CollectionDiscoveryMaster> instance;

    Ref<MergeItemHolderScriptable> itemHolder;
    /// Of the header, from the item.
    Vector3 offsetShowDiscoveryIcon;
    Ref<SceneObject> discoveryViewParent;
    Ref<CollectionDiscoveryView> discoveryViewPref;
    Ref<PermissionConditionScriptable> permissionShowDiscovery;
    AnimationCurve flyScaleCurve;

    void ShowNewDiscovery(const MergeGridItem& gridItem);

    void HandleCreated() override;
};
