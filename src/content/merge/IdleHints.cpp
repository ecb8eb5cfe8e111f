/*
 * Builds the canvas above the HUD on which the idle hints live, and hands each hint the assets and
 * scene objects it works with. AddIdleHints puts one manager on the canvas root; the helper
 * templates then give every hint a child object of its own and enter it in that manager's list.
 * The pointer and the lesson of the merge hint are not placed on the canvas but defined as
 * templates, with a build function each. The garden and the home screens have to be built first,
 * because the manager takes the garden's touch and the play hint hangs a point on the play button.
 */
#include "content/merge/IdleHints.hpp"

#include "content/framework/TutorialHands.hpp"
#include "content/home/HomeScreens.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/merge/Garden.hpp"
#include "content/merge/MergeAssets.hpp"
#include "content/merge/MergeCatalogue.hpp"
#include "content/services/Player.hpp"
#include "content/theme/Widgets.hpp"
#include "framework/tutorial/TutorialHand.hpp"
#include "home/hud/HUDButton_Play.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/board/MergeDragPosHelper.hpp"
#include "merge/catalogue/MergeItemHolderScriptable.hpp"
#include "merge/hints/MergeIdleHelperManager.hpp"
#include "merge/hints/MergeIdleHelperPart_Mergeable.hpp"
#include "merge/hints/MergeIdleHelperParts.hpp"
#include "merge/hints/ViewScreenGridCellsHandler.hpp"
#include "merge/touch/MergeGridTouch.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/animation/Clip.hpp"
#include "platform/animation/ClipPlayer.hpp"
#include "platform/animation/Ease.hpp"
#include "platform/animation/Keys.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Scenes.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"
#include "services/saved/SavedValues.hpp"

using namespace Widgets;

namespace {

/// Keeps the lesson card below the HUD's top bar.
constexpr float kTopBarHeight = 150;

void BuildPointer(SceneObject& root) {
    auto& pointer = root.Add<MergeIdleHelperPart_Mergeable_Pointer>();
    Image& arrow = AddImage(root, "merge/board/pointer", Sized(80));
    // With cells of 100 units this is 74 units up, and it follows kMergeCellSize if that changes.
    pointer.offsetPos = {0, 0.74f * kMergeCellSize, 0};
    // Has to stay the name of the clip that the player gets in the next line.
    pointer.animClipBounce = "Bounce";
    pointer.anim = arrow.Object().Add<ClipPlayer>(Clip("Bounce").MoveByY(Keys::Pulse(0, 22, 0.7f)).Loop());
}

/// Three items slide together and pop into the next level, over and over.
Clip ActOutMerge(MergeIdleHelperPart_Mergeable_Teach& lesson, SceneObject& stage) {
    constexpr float kSpread = 140;
    // The outer items are keyed at their full spread at 0.7 and meet at 1.2. The upgrade reaches
    // full size at 1.2 + 0.35 = 1.55, which leaves it about one unit of time on show before the
    // loop restarts at 2.6.
    constexpr float kGather = 0.7f;
    constexpr float kMerge = 1.2f;
    Clip clip("Open");
    // Gives x positions of -140, 140 and 0, so the outer two travel to a middle item whose two
    // keys are both 0.
    for (const float side : {-1.0f, 1.0f, 0.0f}) {
        SceneObject& slot = AddGroup(stage, "Item", Sized(1));
        lesson.movingItemImages.emplace_back(AddImage(slot, "", Sized(1)));
        // The clip moves the slot and not the image in it, so the lesson can change the image
        // without disturbing the motion. The result of the chain is dropped here; the tracks stay
        // in the clip itself.
        clip.On(slot)
            .PositionX({{kGather, side * kSpread}, {kMerge, 0, Ease::InBack}})
            .Active({{0, true}, {kMerge, false}});
    }
    lesson.itemUpgrade = AddImage(stage, "", Sized(190));
    // The upgrade starts from scale 0 at the moment the three items are switched off, so the two
    // states never overlap.
    return clip.On(*lesson.itemUpgrade).Scale({{kMerge, 0}, {kMerge + 0.35f, 1, Ease::OutBack}}).Lasting(2.6f).Loop();
}

void BuildMergeLesson(SceneObject& root) {
    Fill(0, 0, 0, kTopBarHeight).ApplyTo(root);
    auto& lesson = root.Add<MergeIdleHelperPart_Mergeable_Teach>();
    lesson.mainCanvas = AttachCanvas(root, 0);
    // The lesson lies over the board, and must not catch the touches meant for it.
    lesson.mainCanvas->receivesPointer = false;
    lesson.itemHolder = MergeCatalogue();
    lesson.layerHolder = HomeLayers();
    lesson.saveIntChestOpened = ChestsOpened();

    SceneObject& card = AddImage(root, "ui/card-gold", Sized(500, 330)).Object();
    PopIn(card);
    lesson.backgroundRect = card;
    lesson.itemCurrent = AddImage(card, "", TopLeft(70, -62, 90));
    AddLabel(card, "Merge/Hint/MergeThree", Top(40, -66, 340, 70), TextStyles::kHeading.Sized(42));
    lesson.teachAnimator = card.Add<Animator>();
    // ActOutMerge returns the clip and also fills movingItemImages and itemUpgrade, so the lesson
    // component has to exist before this call.
    lesson.teachAnimator->Add(ActOutMerge(lesson, AddGroup(card, "Stage", Middle(0, -30, 1))));
}

// Hints enter helperParts in the order of the calls: chest drop, chest open, selling, merging,
// playing.
template <class Hint>
Hint& AddHint(MergeIdleHelperManager& manager, const char* name) {
    auto& hint = AddGroup(manager.Object(), name).Add<Hint>();
    manager.helperParts.emplace_back(hint);
    return hint;
}

/// A hint that shows things on a canvas of its own.
template <class Hint>
Hint& AddShowingHint(MergeIdleHelperManager& manager, const char* name) {
    Hint& hint = AddHint<Hint>(manager, name);
    hint.idleHelperManager = manager;
    hint.layerHolder = HomeLayers();
    hint.displayCanvas = AttachCanvas(hint.Object(), 0);
    // A child of the object that holds the hint, so its content can be hidden while the hint
    // itself stays active.
    hint.displayParent = AddGroup(hint.Object(), "Display");
    return hint;
}

// Both chest hints get the same saved count of opened chests that the chest items on the board
// hold.
template <class Hint>
Hint& AddChestHint(MergeIdleHelperManager& manager, const char* name) {
    Hint& hint = AddShowingHint<Hint>(manager, name);
    hint.saveIntChestOpened = ChestsOpened();
    hint.tutorialHandClickPref = TappingHandTemplate();
    return hint;
}

}  // namespace

void AddIdleHints(Scene& scene, const Garden& garden, const HomeScreens& screens) {
    SceneObject& root = AddScreenCanvas(scene, "IdleHints", CanvasOrder::kOverHud).Object();
    root.SetTag(MergeDragPosHelper::kScreenCanvasTag);
    auto& manager = root.Add<MergeIdleHelperManager>();
    manager.playMatch3Holder = LevelHolder();
    manager.gridTouch = garden.touch;
    manager.eventHolder = HomeEvents();
    manager.viewScreenGridCellsHandler = root.Add<ViewScreenGridCellsHandler>();

    AddChestHint<MergeIdleHelperPart_ChestDrop>(manager, "ChestDropHint").saveIntChestToDrop = ChestsWaiting();
    AddChestHint<MergeIdleHelperPart_ChestOpen>(manager, "ChestOpenHint");

    auto& selling = AddHint<MergeIdleHelperPart_DeletingItem>(manager, "SellingHint");
    selling.playerDataHolder = PlayerRecord();
    selling.eventHolder = HomeEvents();

    auto& merging = AddShowingHint<MergeIdleHelperPart_Mergeable>(manager, "MergeHint");
    merging.pointerPref = DefineTemplate<MergeIdleHelperPart_Mergeable_Pointer>("MergePointer", BuildPointer);
    merging.teachPref = DefineTemplate<MergeIdleHelperPart_Mergeable_Teach>("MergeLesson", BuildMergeLesson);

    auto& playing = AddHint<MergeIdleHelperPart_PlayHand>(manager, "PlayHint");
    // As a child of the button, the point moves along with it, and stays 110 units to the side of
    // its middle.
    playing.playClickPoint = AddGroup(screens.playButton.Object(), "HintPoint", Middle(110, 0, 1));
    playing.tutorialHandClickPref = TappingHandTemplate();
}
