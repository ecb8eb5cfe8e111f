/*
 * Reads and writes an integer through a handle that holds only its key and default.
 */
#include "framework/prefs/PrefInt.hpp"

#include "framework/prefs/PrefCache.hpp"
#include "platform/storage/KeyValueStore.hpp"

PrefInt::PrefInt(std::string key, int defaultValue) : _key(std::move(key)), _defaultValue(defaultValue) {}

PrefInt& PrefInt::Get(const std::string& key, int defaultValue) {
    return PrefCache<PrefInt>::Current().Get(key, PrefInt(key, defaultValue));
}

void PrefInt::ClearCache() {
    // Saved values stay. If a key was first requested with default 3 and is now requested with 5,
    // old handles still fall back to 3 and the new one to 5.
    PrefCache<PrefInt>::Current().Clear();
}

int PrefInt::Value() const {
    return SaveStore().GetInt(_key, _defaultValue);
}

void PrefInt::SetValue(int value) {
    SaveStore().SetInt(_key, value);
}

bool PrefInt::Exists() const {
    return SaveStore().HasKey(_key);
}

void PrefInt::Erase() {
    SaveStore().DeleteKey(_key);
}
