#pragma once

class HUDButtonLayout;
class HUDButton_Chest;
class MergeMenu_Balloon;
class MergeMenu_Gift;
class MergeMenu_Play;
class SceneObject;

// The menus with one thing to say. Each `Add` works under a canvas.

void AddChestMenu(SceneObject& menus, HUDButton_Chest& chestButton, MergeMenu_Play& playMenu);
void AddSellMenu(SceneObject& menus);
void AddRewardingMaster(SceneObject& menus);
void AddUpdateMaster(SceneObject& menus, HUDButtonLayout& column);
void AddInfoMaster(SceneObject& menus);

// For the shop's masters.
MergeMenu_Gift& GiftMenuTemplate();
MergeMenu_Balloon& BalloonMenuTemplate();
