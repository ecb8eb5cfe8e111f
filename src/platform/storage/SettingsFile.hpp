#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The addresses, keys and identifiers that differ between installations. The file is a JSON object of texts, which may
/// be grouped: {"backend": {"url": "..."}} is the setting "backend.url". Every setting is optional.
class SettingsFile {
public:
    SettingsFile() = default;
    /// Throws StorageError when the file cannot be read or holds anything but texts.
    explicit SettingsFile(const std::filesystem::path& path);

    static SettingsFile& Current();

    /// The setting, or `fallback` when it is absent or empty.
    std::string Get(std::string_view name, std::string_view fallback = {}) const;
    void Set(std::string name, std::string value);

private:
    std::map<std::string, std::string, std::less<>> values_;
};
