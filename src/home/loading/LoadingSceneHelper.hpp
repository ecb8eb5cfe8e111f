#pragma once

#include "framework/values/ScriptableValue.hpp"
#include "platform/core/Ref.hpp"

#include <string>

class LoadingScene;

/// Changes the scene: at once, or behind the open scene's loading overlay. Without an overlay every load is plain.
class LoadingSceneHelper {
public:
    using SceneValue = Zyr::ScriptableValue::ScriptableScene;

    /// Null in a scene that has no overlay.
    static LoadingScene* Instance();

    static void ReloadActive();
    static void Load(int buildIndex);
    static void Load(const std::string& sceneName);
    static void Load(const SceneValue& scene);

    static void ReloadActiveAsync(bool fadeIn);
    static void LoadAsync(int buildIndex, bool fadeIn);
    static void LoadAsync(const std::string& sceneName, bool fadeIn);
    static void LoadAsync(const SceneValue& scene, bool fadeIn);

    // Shorthands for action lists.
    static void ReloadActiveAsyncWithFadeIn() { ReloadActiveAsync(true); }
    static void ReloadActiveAsyncNoFadeIn() { ReloadActiveAsync(false); }
    static void LoadAsyncWithFadeIn(const auto& scene) { LoadAsync(scene, true); }
    static void LoadAsyncNoFadeIn(const auto& scene) { LoadAsync(scene, false); }

private:
    static inline Ref<LoadingScene> _instance;
};
