#include "match3/powerups/boosters/BoosterData.hpp"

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
