#pragma once

#include "content/merge/Garden.hpp"

#include <string_view>

class LoadingScene;
class Match3Runner;
class Scene;
class SceneMusicPlayerMatch3;
class SceneMusicPlayerSimple;
class SceneObject;

namespace Zyr::ScriptableValue {
class ScriptableScene;
}

// What a scene needs to be left gracefully: the loading overlay, and music that fades out under it.

/// The shared value that names a scene; the asset has the scene's name too. See `SceneNames`.
Zyr::ScriptableValue::ScriptableScene& SceneValue(const char* sceneName);

enum class LoadingTips { Board, Garden };

/// A hidden overlay for `LoadingSceneHelper` to find. Its tips should be about where the player is likely to go next.
/// The scene also fades in from the overlay of the one before it.
LoadingScene& AddLoadingOverlay(Scene& scene, LoadingTips tips);
/// Only the bar and its caption, along the bottom of `root`.
LoadingScene& AttachLoadingBar(SceneObject& root);

/// The spinner that shows while an ad or a purchase is being started.
void AddLoadingSign(Scene& scene);
void AddTouchBlocker(Scene& scene);

SceneMusicPlayerSimple& AddSceneMusic(Scene& scene, std::string_view clip);
SceneMusicPlayerMatch3& AddLevelMusic(Scene& scene, std::string_view clip, Match3Runner& runner);
