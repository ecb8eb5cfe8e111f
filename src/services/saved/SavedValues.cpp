/*
 * Passes each read and write straight to the store and keeps no copy, so two assets of one class
 * with the same partial key share one value.
 */
#include "services/saved/SavedValues.hpp"

#include "platform/storage/KeyValueStore.hpp"

int SaveIntScriptable::intValue() const {
    return SaveStore().GetInt(Key(), baseValue);
}

void SaveIntScriptable::SetIntValue(int value) {
    SaveStore().SetInt(Key(), value);
}

// Tells a stored value from the default, which intValue cannot do when the two are equal.
bool SaveIntScriptable::HasKey() const {
    return SaveStore().HasKey(Key());
}

bool SaveBoolScriptable::boolValue() const {
    return SaveStore().GetBool(Key(), baseValue);
}

void SaveBoolScriptable::SetBoolValue(bool value) {
    SaveStore().SetBool(Key(), value);
}

std::string SaveStringScriptable::stringValue() const {
    return SaveStore().GetString(Key(), baseValue);
}

void SaveStringScriptable::SetStringValue(std::string value) {
    SaveStore().SetString(Key(), std::move(value));
}

bool SaveStringScriptable::HasKey() const {
    return SaveStore().HasKey(Key());
}

int SaveIntTimerScriptable::intValue() const {
    // Only the count is under this key; the two times are saved by their own assets.
    return SaveStore().GetInt(Key(), baseValue);
}

void SaveIntTimerScriptable::SetIntValue(int value) {
    SaveStore().SetInt(Key(), value);
}
