#pragma once

#include "merge/board/MergeGridMaster.hpp"
#include "merge/hints/MergeIdleHelperManager.hpp"
#include "platform/scene/Component.hpp"

#include <string>
#include <vector>

class Animator;
class Camera;
class Canvas;
class ClipPlayer;
class Image;
class MergeItemHolderScriptable;
class MergeLayerHolderScriptable;
class SaveIntScriptable;

/// An arrow that bounces over a cell.
class MergeIdleHelperPart_Mergeable_Pointer : public Component {
public:
    Ref<ClipPlayer> anim;
    std::string animClipBounce;
    Vector3 offsetPos;

    void Show(Vector3 cellPosition);
    /// Its canvas follows the camera, and a pointer stays where it was put on it: so it is put back over its cell
    /// each frame, however the camera moves or the window changes shape.
    void HandleLateFrame() override;

private:
    Vector3 pointedAt_;
};

/// A card in a corner of the screen that acts out a merge, for players who have made few.
class MergeIdleHelperPart_Mergeable_Teach : public Component {
public:
    /// Has the state "Open".
    Ref<Animator> teachAnimator;
    std::vector<Ref<Image>> movingItemImages;
    Ref<Image> itemCurrent;
    Ref<Image> itemUpgrade;
    Ref<MergeItemHolderScriptable> itemHolder;
    Ref<MergeLayerHolderScriptable> layerHolder;
    Ref<Canvas> mainCanvas;
    Ref<SceneObject> backgroundRect;
    int mergeDoneLimit = 25;
    float offsetPos = 80;
    Ref<SaveIntScriptable> saveIntChestOpened;
    int chestOpenedLimit = 20;

    bool IsAvailable() const;
    void Show(const MergeCellList& group, const Camera* camera);

    void HandleCreated() override;

private:
    void PlaceAwayFrom(const MergeCellList& group, const Camera& camera);
};

/// Points at three items that could be merged.
class MergeIdleHelperPart_Mergeable : public MergeIdleHelperPart_Base {
public:
    Ref<MergeIdleHelperManager> idleHelperManager;
    Ref<MergeIdleHelperPart_Mergeable_Pointer> pointerPref;
    Ref<MergeIdleHelperPart_Mergeable_Teach> teachPref;
    Ref<SceneObject> displayParent;
    Ref<Canvas> displayCanvas;
    Ref<MergeLayerHolderScriptable> layerHolder;

    bool TryShow() override;
    void Hide() override;

    void HandleCreated() override;

private:
    void ShowPointers(const MergeCellList& group);

    std::vector<Ref<MergeIdleHelperPart_Mergeable_Pointer>> _pointers;
    Ref<MergeIdleHelperPart_Mergeable_Teach> _teachMerge;
};
