#pragma once

#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/TutorialHand.hpp"
#include "merge/hints/MergeIdleHelperManager.hpp"

class Canvas;
class MergeEventHolderSciptable;
class MergeLayerHolderScriptable;
class PlayerDataHolderScriptable;
class SaveIntScriptable;

/// What the two hints about chests share: a tapping hand, shown only to players who have opened few chests.
class MergeIdleHelperPart_ChestBase : public MergeIdleHelperPart_Base {
public:
    Ref<MergeIdleHelperManager> idleHelperManager;
    Ref<SceneObject> displayParent;
    Ref<Canvas> displayCanvas;
    Ref<MergeLayerHolderScriptable> layerHolder;
    Ref<SaveIntScriptable> saveIntChestOpened;
    int chestOpenedLimit = 20;
    Ref<DrelkAssets::Tutorial::TutorialHandClickAnimator> tutorialHandClickPref;

    void Hide() override;

protected:
    bool IsPlayerPracticed() const;
    void ShowHand(Vector3 position, int sortingOrder);

private:
    Ref<SceneObject> _tutorialHandClickInstance;
};

/// Points at the HUD's chest button while chests wait there.
class MergeIdleHelperPart_ChestDrop : public MergeIdleHelperPart_ChestBase {
public:
    Ref<SaveIntScriptable> saveIntChestToDrop;

    bool TryShow() override;
};

/// Points at a chest on the board.
class MergeIdleHelperPart_ChestOpen : public MergeIdleHelperPart_ChestBase {
public:
    bool TryShow() override;
};

/// Explains, once a visit, how to make room on a full board.
class MergeIdleHelperPart_DeletingItem : public MergeIdleHelperPart_Base {
public:
    Ref<PlayerDataHolderScriptable> playerDataHolder;
    Ref<MergeEventHolderSciptable> eventHolder;

    bool TryShow() override;

private:
    bool _hasShownInfoMenuOnce = false;
};

/// Points at the Play button. It always applies, so it comes last.
class MergeIdleHelperPart_PlayHand : public MergeIdleHelperPart_Base {
public:
    Ref<SceneObject> playClickPoint;
    Ref<DrelkAssets::Tutorial::TutorialHandClickAnimator> tutorialHandClickPref;

    bool TryShow() override;
    void Hide() override;

private:
    Ref<SceneObject> _createdHandClick;
};
