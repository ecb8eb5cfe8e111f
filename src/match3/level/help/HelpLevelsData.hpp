#pragma once

#include "platform/core/Event.hpp"
#include "platform/scene/Assets.hpp"

#include <vector>

class Sprite;

namespace HelpLevels {

class LevelManager;

/// One help level: a picture with a few tasks in it, each of which is won on a small board.
class ScriptableLevelData final : public Asset {
public:
    Ref<LevelManager> levelManagerTemplate;
    /// Stands for the help level on screens and menus.
    Ref<Sprite> banner;

    LevelManager& LevelManagerTemplate() const { return *levelManagerTemplate; }
    Ref<Sprite> Banner() const { return banner; }
};

/// Which main levels have a help level before them, and how far the player has come through those.
class HelpLevelsData final : public Asset {
public:
    struct LevelDataAndNumber {
        Ref<ScriptableLevelData> levelData;
        /// The main level before which it is offered.
        int levelNumber = 0;
    };

    static inline StaticEvent<> LastHelpLevelNumberChanged;

    std::vector<LevelDataAndNumber> levelDatasAndNumbers;

    /// The main level of the last help level that was won or skipped.
    int LastHelpLevelNumber() const;
    void SetLastHelpLevelNumber(int levelNumber);

    /// Whether one is waiting before the level that the player has reached.
    bool HasHelpLevel() const;
    /// That level's help level, done or not. Where there is none it logs an error and gives the first.
    ScriptableLevelData& GetCurrentLevel() const;
    void RecordWin() { MarkCurrentDone(); }
    void SkipHelpLevel() { MarkCurrentDone(); }

private:
    ScriptableLevelData* Find(int levelNumber) const;
    void MarkCurrentDone();
};

}  // namespace HelpLevels
