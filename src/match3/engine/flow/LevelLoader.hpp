#pragma once

#include "platform/scene/Component.hpp"

class LevelList;
class ScriptableLevelData;

/// Picks the level to play and announces it. The board is built inside its created step, so a scene adds it last.
class LevelLoader final : public Component {
public:
    Ref<LevelList> levelList;
    Event<ScriptableLevelData&> onLevelLoaded;

    ScriptableLevelData& LoadedLevel() const { return *loadedLevel_; }
    int GetAbsoluteLevelIndex(const ScriptableLevelData& level) const;

    void HandleCreated() override;

private:
    Ref<ScriptableLevelData> loadedLevel_;
};
