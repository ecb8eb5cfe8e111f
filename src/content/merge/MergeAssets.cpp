/*
 * Gives names and values to the assets that the board, its items, its effects and the hints have
 * in common. Each function asks for its asset under a fixed name, so callers need no reference
 * passed to them. The layer table is the largest of these: it puts the orders of the map and of
 * the screens into one asset. The permissions and the timer tick are built on the other assets,
 * such as the count of opened chests and the home events.
 */
#include "content/merge/MergeAssets.hpp"

#include "content/SceneNames.hpp"
#include "content/match3/LevelAssets.hpp"
#include "content/services/SavedValueAssets.hpp"
#include "content/theme/Theme.hpp"
#include "framework/values/ScriptableValue.hpp"
#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "merge/world/MergeEventHolderSciptable.hpp"
#include "merge/world/MergeLayerHolderScriptable.hpp"
#include "merge/world/PermissionConditionScriptable.hpp"
#include "merge/world/TimerUpdate.hpp"
#include "platform/scene/Assets.hpp"
#include "platform/scene/Scenes.hpp"
#include "services/saved/SavedValues.hpp"

namespace {

// The orders rise from the cells to the grabbed item, which at 520 lies above the bubbles, whose
// range ends at 500. A new layer has to fit into one of the gaps.
void SetMapLayers(MergeLayerHolderScriptable& layers) {
    layers.gridCellLayerRange = {0, 100};
    // Higher than the last cell order of 100, whether it stands alone or is added to a cell's
    // order. Even 100 + 101 = 201 stays below the clouds at 300.
    layers.addToLayerItemIconIdle = 101;
    layers.layerCloud = 300;
    layers.layerItemIconGoBack = 310;
    layers.layerCloudLock = 320;
    layers.layerLockStar = 330;
    layers.bubbleLayerRange = {400, 500};
    layers.layerItemIconMergable = 510;
    layers.layerItemIconGrab = 520;
}

void SetScreenLayers(MergeLayerHolderScriptable& layers) {
    layers.layerHUD = CanvasOrder::kHud;
    layers.layerShowOverHUD = CanvasOrder::kOverHud;
    layers.layerRewardDrop = CanvasOrder::kRewardDrop;
    layers.layerMainUI = CanvasOrder::kMenu;
    layers.layerRateUs = CanvasOrder::kOverMenu;
    layers.layerRewardPreviewDisplayer = CanvasOrder::kRewardPreview;
    layers.layerRewardingBase = CanvasOrder::kRewardBackdrop;
    layers.layerHUDOverlay = CanvasOrder::kHudOverlay;
    layers.layerRewarding1 = CanvasOrder::kRewards;
    // The rewards take three orders from one constant, at +0, +10 and +20, and the story takes
    // two. A screen whose order falls in between would be sorted into the middle of them.
    layers.layerRewarding2 = CanvasOrder::kRewards + 10;
    layers.layerRewarding3 = CanvasOrder::kRewards + 20;
    layers.layerStory = CanvasOrder::kStory;
    layers.layerStorySelection = CanvasOrder::kStory + 10;
    layers.layerTestMerge = CanvasOrder::kTester;
    layers.layerUpdateMenu = CanvasOrder::kUpdate;
    // A cell is one unit wide in a level and a hundred in the garden.
    layers.cameraFactorGameToMerge = 100;
}

}  // namespace

MergeEventHolderSciptable& HomeEvents() {
    return Assets::Define<MergeEventHolderSciptable>("HomeEvents");
}

MergeLayerHolderScriptable& HomeLayers() {
    // The two helpers set different fields, so their order does not matter.
    return Assets::Define<MergeLayerHolderScriptable>("HomeLayers", [](auto& layers) {
        SetMapLayers(layers);
        SetScreenLayers(layers);
    });
}

Zyr::ScriptableValue::ScriptableScene& HomeSceneName() {
    return Assets::Define<Zyr::ScriptableValue::ScriptableScene>("HomeSceneName",
                                                                 [](auto& name) { name.value = {SceneNames::kHome}; });
}

// The value goes by the name "Star", not by the name of this function; another string would mean
// another value.
SaveIntScriptable& StarsEarned() {
    return SavedInt("Star");
}

SaveIntScriptable& ChestsWaiting() {
    return SavedInt("ChestToOpen");
}

SaveIntScriptable& ChestsOpened() {
    return SavedInt("ChestOpened");
}

SaveIntScriptable& UsableCellCount() {
    return SavedInt("AvailableGridCell");
}

PermissionConditionScriptable_ChestDrag& ChestDragPermission() {
    return Assets::Define<PermissionConditionScriptable_ChestDrag>(
        "ChestDragPermission", [](auto& permission) { permission.saveIntChestOpened = ChestsOpened(); });
}

PermissionConditionScriptable_ShowDiscovery& ShowDiscoveryPermission() {
    return Assets::Define<PermissionConditionScriptable_ShowDiscovery>(
        "ShowDiscoveryPermission", [](auto& permission) { permission.playMatch3Holder = LevelHolder(); });
}

void AddTimerTick(Scene& scene) {
    scene.Add("TimerTick").Add<TimerUpdate>().eventHolder = HomeEvents();
}
