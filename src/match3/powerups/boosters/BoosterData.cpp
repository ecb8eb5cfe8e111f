#include "match3/powerups/boosters/BoosterData.hpp"

#include "match3/engine/flow/PlayMatch3HolderScriptable.hpp"
#include "platform/storage/KeyValueStore.hpp"

int BoosterCount::Value() const {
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
