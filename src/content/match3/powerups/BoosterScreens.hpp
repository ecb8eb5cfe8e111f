#pragma once

#include <string>

class BoosterBase;
class BoosterButton;
class Scene;
class SceneObject;

/// The dock along the bottom of the screen. It lies just under the rest of the HUD, and leaves its right end free.
SceneObject& AddBoosterBar(Scene& scene);
/// `slot` counts from the left, from 0 to 3.
BoosterButton& AddBoosterButton(SceneObject& bar, std::string name, BoosterBase& booster, int slot);

/// Picking a cell, confirming, and buying.
void AddBoosterScreens(Scene& scene);
