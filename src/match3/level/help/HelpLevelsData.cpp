/*
 * Works out from one stored number and the main level number whether a help level is due. Winning
 * and skipping both store the present main level, which turns `HasHelpLevel` false until the
 * player reaches a later one with an entry.
 */
#include "match3/level/help/HelpLevelsData.hpp"

#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/core/Log.hpp"
#include "platform/storage/KeyValueStore.hpp"

namespace HelpLevels {
namespace {

constexpr std::string_view kSaveKey = "LastHelpLevelNumber";

int MainLevelNumber() {
    return PlayMatch3HolderScriptable::Instance().GetLevelNum();
}

}  // namespace

int HelpLevelsData::LastHelpLevelNumber() const {
    return SaveStore().GetInt(kSaveKey);
}

void HelpLevelsData::SetLastHelpLevelNumber(int levelNumber) {
    SaveStore().SetInt(kSaveKey, levelNumber);
    // Raised after the store is written, so that listeners read the new number.
    LastHelpLevelNumberChanged.Raise();
}

bool HelpLevelsData::HasHelpLevel() const {
    // With 5 stored and the player at 8, only an entry for 8 counts; one for 6 is passed over.
    return LastHelpLevelNumber() < MainLevelNumber() && Find(MainLevelNumber());
}

ScriptableLevelData& HelpLevelsData::GetCurrentLevel() const {
    if (ScriptableLevelData* level = Find(MainLevelNumber())) {
        return *level;
    }
    Log::Error("Could not find data for level number {}! Returning first level data", MainLevelNumber());
    return *levelDatasAndNumbers.at(0).levelData;
}

ScriptableLevelData* HelpLevelsData::Find(int levelNumber) const {
    const auto found = std::ranges::find(levelDatasAndNumbers, levelNumber, &LevelDataAndNumber::levelNumber);
    return found == levelDatasAndNumbers.end() ? nullptr : found->levelData.Get();
}

void HelpLevelsData::MarkCurrentDone() {
    SetLastHelpLevelNumber(MainLevelNumber());
}

}  // namespace HelpLevels
