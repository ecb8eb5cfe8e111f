#pragma once

class MergeMenu_HeartRefill;
class MergeMenu_Play;
class SceneObject;

// Each adds its menu under a canvas.

MergeMenu_Play& AddPlayMenu(SceneObject& menus);
/// A level scene may have one too. It needs the timer tick, and the loading sign for its ad.
MergeMenu_HeartRefill& AddHeartRefillMenu(SceneObject& menus);
void AddPowerupBuyMenu(SceneObject& menus);
