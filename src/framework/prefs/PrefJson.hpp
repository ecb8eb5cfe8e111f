#pragma once

#include "platform/storage/JsonRecord.hpp"

#include <optional>
#include <string>
#include <string_view>

/// Whole records, saved as their JSON text.
class PrefJson {
public:
    /// Flushes the store.
    template <class T>
    static void Save(const T& data, std::string_view key) {
        SaveText(ToJsonText(data), key);
    }

    /// A new record when the entry is missing, empty or damaged. Loading never writes.
    template <class T>
    static T Load(std::string_view key) {
        return TryLoad<T>(key).value_or(T());
    }

    /// None when the entry is missing, empty or damaged.
    template <class T>
    static std::optional<T> TryLoad(std::string_view key) {
        try {
            if (const std::string text = LoadText(key); !text.empty()) {
                return FromJsonText<T>(text);
            }
        } catch (const JsonError& error) {
            LogDamage(key, error);
        }
        return std::nullopt;
    }

    static bool Exists(std::string_view key);
    /// Does not flush.
    static void Delete(std::string_view key);

private:
    static void SaveText(std::string text, std::string_view key);
    static std::string LoadText(std::string_view key);
    static void LogDamage(std::string_view key, const JsonError& error);
};
