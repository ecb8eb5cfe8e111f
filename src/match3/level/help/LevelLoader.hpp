#pragma once

#include "match3/level/help/HelpLevelsData.hpp"
#include "platform/scene/Component.hpp"

namespace HelpLevels {

/// Picks the help level to play and announces it.
class LevelLoader final : public Component {
public:
    Ref<HelpLevelsData> data;
    Event<ScriptableLevelData&> onLevelLoaded;

    ScriptableLevelData& LoadedLevel() const { return *loadedLevel_; }

    void HandleCreated() override {
        loadedLevel_ = data->GetCurrentLevel();
        onLevelLoaded.Raise(*loadedLevel_);
    }

private:
    Ref<ScriptableLevelData> loadedLevel_;
};

}  // namespace HelpLevels
