#pragma once

class SceneObject;

// The menus in which the player has a say. Each is added under a canvas.

void AddProfileMenu(SceneObject& menus);
void AddSettingsMenu(SceneObject& menus);
void AddRateUs(SceneObject& menus);
