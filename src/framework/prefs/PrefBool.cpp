/*
 * A handle holds just the key and the default, while the value stays in the save store.
 */
#include "framework/prefs/PrefBool.hpp"

#include "framework/prefs/PrefCache.hpp"
#include "platform/storage/KeyValueStore.hpp"

PrefBool::PrefBool(std::string key, bool defaultValue) : _key(std::move(key)), _defaultValue(defaultValue) {}

PrefBool& PrefBool::Get(const std::string& key, bool defaultValue) {
    // The handle built here is dropped if the key is known: after `Get("a", true)`, `Get("a",
    // false)` still defaults to true.
    return PrefCache<PrefBool>::Current().Get(key, PrefBool(key, defaultValue));
}

bool PrefBool::Value() const {
    return SaveStore().GetBool(_key, _defaultValue);
}

void PrefBool::SetValue(bool value) {
    SaveStore().SetBool(_key, value);
}

bool PrefBool::Exists() const {
    return SaveStore().HasKey(_key);
}

void PrefBool::Erase() {
    SaveStore().DeleteKey(_key);
}
