/*
 * Scans the three remote stages and returns a reference to the one with the highest start level
 * that is not above the player's level.
 */
#include "match3/engine/difficulty/PlayerDifficultySettings.hpp"

#include "services/remote/RemoteHolders.hpp"

const PlayerDifficultyStageConfig& PlayerDifficultySettings::GetSettings(int playerLevel) const {
    const PlayerDifficultyStageConfig* latest = nullptr;
    for (const auto& holder : {stage1, stage2, stage3}) {
        const PlayerDifficultyStageConfig& stage = holder->Value();
        // On equal start levels the later holder wins.
        if (stage.startLevel <= playerLevel && (!latest || stage.startLevel >= latest->startLevel)) {
            latest = &stage;
        }
    }
    return latest ? *latest : fallback;
}
