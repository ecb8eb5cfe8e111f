#pragma once

#include "content/theme/Box.hpp"

#include <string>

class HUDButtonLayout;
class HUDButton_Chest;
class HUDButton_Play;
class HUDButton_Update;
class MergeHUD;
class Scene;
class SceneObject;

struct Hud {
    MergeHUD& root;
    HUDButton_Play& playButton;
    HUDButton_Chest& chestButton;
    HUDButtonLayout& leftColumn;
    HUDButtonLayout& rightColumn;
};

/// The home scene's counters and buttons, and the overlay that shows copies of them above the menus.
Hud AddHud(Scene& scene);

/// The chest button with its count, about 220 square. It needs the home scene to be tapped: elsewhere, keep the
/// pointer off it.
HUDButton_Chest& AddChestButton(SceneObject& parent, Widgets::Box box);

/// Shows the next level and opens the play menu; about 480 by 200.
HUDButton_Play& AddPlayButton(SceneObject& parent, std::string name, Widgets::Box box);

HUDButton_Update& UpdateButtonTemplate();
