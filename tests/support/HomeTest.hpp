#pragma once

#include "home/queue/MenuEnum.hpp"
#include "support/GameTest.hpp"

#include <string_view>

class Scene;
class SceneObject;
struct HomeScreens;

/// The home scene's HUD and menus without the garden, the shop or the events, so that nothing opens unasked.
class HomeTest : public GameTest {
protected:
    /// Opens the scene at that level, and waits until it takes touches.
    void OpenHome(int levelNum = 5);

    /// Runs inside the scene's recipe, to add what a test needs.
    std::function<void(Scene&, const HomeScreens&)> setUpScene;

    /// The active object of that name; the test ends without one.
    static SceneObject& Named(std::string_view name);
    static bool Shows(std::string_view name);
    /// With a finger, once menus have had time to open.
    void Tap(std::string_view name);

    /// The menus that have opened, in order.
    std::vector<MenuEnum> opened;
};
