/*
 * Moves the JSON text between the store and the templates in the header, which do the converting.
 */
#include "framework/prefs/PrefJson.hpp"

#include "platform/core/Log.hpp"
#include "platform/storage/KeyValueStore.hpp"

bool PrefJson::Exists(std::string_view key) {
    return SaveStore().HasKey(key);
}

void PrefJson::Delete(std::string_view key) {
    SaveStore().DeleteKey(key);
}

void PrefJson::SaveText(std::string text, std::string_view key) {
    SaveStore().SetString(key, std::move(text));
    SaveStore().Flush();
}

std::string PrefJson::LoadText(std::string_view key) {
    return SaveStore().GetString(key);
}

void PrefJson::LogDamage(std::string_view key, const JsonError& error) {
    // The damaged text is not removed, so each load logs again until the key is saved anew or
    // deleted.
    Log::Error("The record saved under {} is damaged and is ignored: {}", key, error.what());
}
