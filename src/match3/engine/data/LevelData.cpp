/*
 * Counts items over board and spawners, and passes the finished level to each goal so that it can
 * set its own value.
 */
#include "match3/engine/data/LevelData.hpp"

#include "match3/level/LevelTarget.hpp"
#include "platform/core/Lists.hpp"

void LevelTargetData::Validate(const LevelData& levelData) {
    if (levelTarget) {
        targetValue = levelTarget->Validate(targetValue, levelData);
    }
}

int LevelData::GetCellCountWithItem(ItemTypeEnum type) const {
    int count = gridData.GetCellCountWithItem(type);
    for (int index = 0; index < Lists::Count(spawnerDatas); ++index) {
        for (const SpawnerData::SpawnData& spawn : spawnerDatas[index].spawnDatas) {
            if (spawn.itemType == type) {
                // Each spawner cell gives the full count: 3 items in a rule drawn on 2 cells add
                // 6.
                count += spawn.count * gridData.GetCellCountWithSpawner(index);
            }
        }
    }
    return count;
}

void LevelData::Validate() {
    for (LevelTargetData& target : targetDatas) {
        target.Validate(*this);
    }
}
