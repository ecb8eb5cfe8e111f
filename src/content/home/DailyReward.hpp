#pragma once

class DailyRewardHolderScriptable;
class SceneObject;

DailyRewardHolderScriptable& DailyRewards();

/// Adds the menu's master under a canvas.
void AddDailyReward(SceneObject& menus);
