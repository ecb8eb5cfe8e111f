#pragma once

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

#include <memory>
#include <string>
#include <vector>

class SceneLoad;

namespace Kit {

/// Loads the scene of the level being played: each level is a scene of its own, and the list starts again from its
/// first scene once the level number passes its end. The level number is the saved `LevelNumber`.
class LevelManager final : public Component {
public:
    static inline Ref<LevelManager> Instance;
    /// In the order of the levels.
    std::vector<std::string> allScenes;

    /// Loads the current level's scene at the end of this frame.
    static void LoadLevel();
    /// Starts loading the current level's scene over a few frames; null where there is no level to load.
    static std::shared_ptr<SceneLoad> LoadLevelAsync();
    /// Goes on to the next level, which is saved at once, and loads it.
    static void NextLevel();
    /// Loads the open scene again.
    static void RestartLevel();

    /// The scene of a level: the first for any number below 1. Empty, and a failure, where there is no live manager
    /// or it lists no scene.
    static std::string SceneOfLevel(int levelNumber);

private:
    void HandleCreated() override { Instance = *this; }
    void HandleDestroyed() override { Instance = nullptr; }
};

}  // namespace Kit
