/*
 * Reaches the level number through the live manager and keeps it in the key-value store under one
 * fixed key.
 */
#include "kit/resources/LevelNumber.hpp"

#include "kit/resources/GameResourceManager.hpp"
#include "platform/storage/KeyValueStore.hpp"

namespace Kit {

namespace {

LevelNumber* LiveLevelNumber() {
    return GameResourceManager::Instance ? GameResourceManager::Instance->levelNumber.Get() : nullptr;
}

}  // namespace

int LevelNumber::Value() {
    const LevelNumber* number = LiveLevelNumber();
    return number ? number->value() : 0;
}

void LevelNumber::SetValue(int number) {
    if (LevelNumber* live = LiveLevelNumber()) {
        live->setValue(number);
    }
}

int LevelNumber::LoadValue() {
    return SaveStore().GetInt(kKey, defaultValue);
}

void LevelNumber::SaveValue() {
    // The base's setValue stores the new number before it calls this, so value() is already
    // current.
    SaveStore().SetInt(kKey, value());
}

}  // namespace Kit
