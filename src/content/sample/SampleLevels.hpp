#pragma once

#include <array>
#include <string_view>

class Canvas;
class Camera;
class Scene;
class SceneObject;

namespace Kit {
class GamePlayPanel;
class GameStartEvent;
class LevelNumber;
class LevelProgress_Circle;
class Setting;
class StartPanel;
}  // namespace Kit

/// The sample's levels: a loading scene that loads the level being played, and three small orchard plots, each a scene
/// of its own, where the player picks a tree's oranges. A start panel starts the game and opens the play panel; the
/// settings keep their own switches for sound and vibration; a progress circle lives on across the levels. Like the
/// orchard, these scenes are registered after the game's and reached by no menu.
namespace SampleLevels {

constexpr const char* kLoading = "SampleLoadingScene";
constexpr std::array<const char*, 3> kLevels{"SampleLevel1Scene", "SampleLevel2Scene", "SampleLevel3Scene"};
/// Every scene that the level manager cycles through: the plots, then the grove's action level.
constexpr std::array<const char*, 4> kCycle{kLevels[0], kLevels[1], kLevels[2], "SampleGroveScene"};

/// The loading scene first, then the levels in their order, the grove last.
void Register();
bool IsSample(std::string_view sceneName);

void BuildLoading(Scene& scene);
/// `level` counts from 0.
void BuildLevel(Scene& scene, int level);

/// The level number, saved under "LN", which starts at 1.
Kit::LevelNumber& SampleLevelNumber();
Kit::GameStartEvent& SampleGameStart();

/// The kit's managers of events, resources and levels, on one root object.
SceneObject& AddKitManagers(Scene& scene);
/// A screen canvas that leans from matching the screen's width on a tall phone to matching its height on a wide one.
Canvas& AddAdaptingCanvas(Scene& scene, std::string_view name, int order);
/// Widens the orthographic camera on a screen narrower than the design, with `background` scaled along.
void AdaptCamera(Camera& camera, SceneObject* background);

/// Opens as the scene starts; its button starts the game.
Kit::StartPanel& AddStartPanel(SceneObject& canvas, std::string_view title = "Sample/Levels/Title",
                               std::string_view welcome = "Sample/Levels/Welcome");
/// Opens when the game starts. Its content holds the level's goal and a button that plays the level again.
Kit::GamePlayPanel& AddGamePlayPanel(SceneObject& canvas, int orangesToPick);
/// A gear that opens a small menu with the two switches.
Kit::Setting& AddSettings(SceneObject& canvas);
/// On a canvas of its own, which is kept across scenes by the first circle made.
Kit::LevelProgress_Circle& AddProgressCircle(Scene& scene);

}  // namespace SampleLevels
