/*
 * Turns each way of naming a scene, by build index, by name or by scene value, into one load. The
 * async forms all meet in the overload that takes a name, which hands the load to the overlay or
 * falls back to a plain one.
 */
#include "home/loading/LoadingSceneHelper.hpp"

#include "home/loading/LoadingScene.hpp"
#include "platform/scene/Scenes.hpp"

LoadingScene* LoadingSceneHelper::Instance() {
    // The search runs again on each call until an overlay is found, inactive ones included; after
    // that the kept reference answers.
    if (!_instance) {
        _instance = Scenes::Find<LoadingScene>(Search::IncludeInactive);
    }
    return _instance.Get();
}

void LoadingSceneHelper::ReloadActive() {
    Load(Scenes::ActiveName());
}

void LoadingSceneHelper::Load(int buildIndex) {
    Scenes::Load(buildIndex);
}

void LoadingSceneHelper::Load(const std::string& sceneName) {
    Scenes::Load(sceneName);
}

void LoadingSceneHelper::Load(const SceneValue& scene) {
    Load(scene.value.scene);
}

void LoadingSceneHelper::ReloadActiveAsync(bool fadeIn) {
    LoadAsync(Scenes::ActiveName(), fadeIn);
}

void LoadingSceneHelper::LoadAsync(int buildIndex, bool fadeIn) {
    LoadAsync(Scenes::NameAt(buildIndex), fadeIn);
}

void LoadingSceneHelper::LoadAsync(const std::string& sceneName, bool fadeIn) {
    if (LoadingScene* overlay = Instance()) {
        overlay->ForceSceneActivation(sceneName, fadeIn);
    } else {
        Load(sceneName);
    }
}

void LoadingSceneHelper::LoadAsync(const SceneValue& scene, bool fadeIn) {
    LoadAsync(scene.value.scene, fadeIn);
}
