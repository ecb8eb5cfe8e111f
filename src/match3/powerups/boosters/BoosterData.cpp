/*
 * Keeps the saved booster counts in the key-value store and compares the current level number with
 * the one a booster requires. The four data classes differ only in the booster class they ask for
 * the count.
 */
#include "match3/powerups/boosters/BoosterData.hpp"

#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "match3/powerups/boosters/BoosterExploders.hpp"
#include "match3/powerups/boosters/BoosterShuffle.hpp"
#include "platform/storage/KeyValueStore.hpp"

int BoosterCount::Value() const {
    // With nothing saved yet this gives 3, so a first Add(2) stores 5.
    return SaveStore().GetInt(key_, DEFAULT_COUNT);
}

void BoosterCount::SetValue(int count) {
    SaveStore().SetInt(key_, count);
    SaveStore().FlushAtFrameEnd();
}

void BoosterCount::Add(int count) {
    if (count >= 0) {
        SetValue(Value() + count);
    }
}

bool BoosterData::IsUnlocked() const {
    return PlayMatch3HolderScriptable::Instance().GetLevelNum() >= requiredLevel;
}

BoosterCount BoosterData_CellExploder::SavedCount() const {
    return BoosterCellExploder::Count_Static();
}

BoosterCount BoosterData_ColumnExploder::SavedCount() const {
    return BoosterColumnExploder::Count_Static();
}

BoosterCount BoosterData_RowExploder::SavedCount() const {
    return BoosterRowExploder::Count_Static();
}

BoosterCount BoosterData_Shuffle::SavedCount() const {
    return BoosterShuffle::Count_Static();
}
