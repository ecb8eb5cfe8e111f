#pragma once

class HUDButtonLayout;
class HUDButton_Chest;
class HUDButton_Play;
class HUDRewardDrop;
class MergeHUD;
class MergeMenuManager;
class MergeMenu_Play;
class Scene;
class SceneObject;

/// What the garden's recipes need of the home scene's HUD and menus.
struct HomeScreens {
    MergeHUD& hud;
    HUDRewardDrop& rewardDrop;
    HUDButton_Play& playButton;
    HUDButton_Chest& chestButton;
    MergeMenu_Play& playMenu;
    /// The play menu's button for the powerup that unlocks first.
    SceneObject& firstPowerup;
    /// The canvas of the menus, for further ones to be added under.
    SceneObject& menus;
    MergeMenuManager& queue;
    // The HUD's side columns: offers on the left, events and the update on the right.
    HUDButtonLayout& leftColumn;
    HUDButtonLayout& rightColumn;
};

/// The HUD and its overlay, the menus, the reward flights, the discovery display and the blockers.
HomeScreens AddHomeScreens(Scene& scene);
