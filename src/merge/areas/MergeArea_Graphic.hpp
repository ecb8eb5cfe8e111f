#pragma once

#include "framework/audio/ScriptableAudio.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/scene/Component.hpp"
#include "platform/text/LocalizedString.hpp"

#include <vector>

class Animator;
class Canvas;
class Image;
class MergeArea;
class MergeLayerHolderScriptable;
class Sprite;
class Text;

/// The clouds over an area, and the padlock that counts the locks to be filled before they lift.
class MergeArea_Graphic : public Component {
public:
    Ref<MergeArea> mergeArea;
    /// Its children are the cloud images.
    Ref<SceneObject> cloudParentObject;
    Ref<SceneObject> lockObject;
    Ref<Image> lockIconImage;
    Ref<Canvas> lockCanvas;
    Ref<MergeLayerHolderScriptable> layerHolder;
    Ref<Text> barText;
    Ref<Image> barImage;
    /// Has the state "LockBounce".
    Ref<Animator> _animator;
    AnimationCurve cloudScaleCurve;
    LocalizedString lockedToast;
    Ref<Sprite> lockSprite_readyToOpen;
    Ref<DrelkAssets::Audio::ScriptableAudio> audioLockedCloudClick;
    /// The clouds have begun to lift.
    Event<> onCloudsLifting;

    void RefreshGraphic();
    void PlayAudio_LockedCloudClick();

    // --- Authoring ---

    void PresetData() { PresetLayer(); }
    void PresetLayer();
    /// Makes lower clouds draw over higher ones.
    void Editor_SortClouds();

    void HandleCreated() override;
    void HandleStarted() override { RefreshGraphic(); }

private:
    void RefreshCloud();
    void RefreshLock();
    void OnCloudClick();
    Routine Disappear(Ref<SceneObject> cloud);
    Routine Bounce(Ref<SceneObject> cloud);

    std::vector<Ref<SceneObject>> allCloudTranforms;
    int GraphicRefreshedCount = 0;
    bool areCloudsLifting_ = false;
};
