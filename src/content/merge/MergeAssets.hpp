#pragma once

#include "framework/values/ScriptableValue.hpp"

class MergeEventHolderSciptable;
class MergeLayerHolderScriptable;
class PermissionConditionScriptable_ChestDrag;
class PermissionConditionScriptable_ShowDiscovery;
class SaveIntScriptable;
class Scene;

// The assets that the merge board shares with the rest of the home scene.

MergeEventHolderSciptable& HomeEvents();
MergeLayerHolderScriptable& HomeLayers();
Zyr::ScriptableValue::ScriptableScene& HomeSceneName();

SaveIntScriptable& StarsEarned();
/// The chests that wait in the HUD.
SaveIntScriptable& ChestsWaiting();
SaveIntScriptable& ChestsOpened();
SaveIntScriptable& UsableCellCount();

PermissionConditionScriptable_ChestDrag& ChestDragPermission();
PermissionConditionScriptable_ShowDiscovery& ShowDiscoveryPermission();

/// Starts the tick that countdowns follow, unless an earlier scene has.
void AddTimerTick(Scene& scene);
