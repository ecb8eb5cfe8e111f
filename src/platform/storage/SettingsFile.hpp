#pragma once

#include "platform/storage/GuardedFile.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The addresses, keys and identifiers that differ between installations. The file is a JSON object of texts, which may
/// be grouped: {"backend": {"url": "..."}} is the setting "backend.url". Every setting is optional.
class SettingsFile {
public:
    /// Far more than any installation needs: a longer file is a mistake, or no settings file at all.
    static constexpr std::size_t kLongestFile = 1024 * 1024;

    SettingsFile() = default;
    /// Throws StorageError when the file cannot be read, is not a regular file of at most `kLongestFile` bytes, or
    /// holds anything but texts. A settings file in the data folder is given `FileLinks::Refuse`.
    explicit SettingsFile(const std::filesystem::path& path, FileLinks links = FileLinks::Follow);

    static SettingsFile& Current();

    /// The setting, or `fallback` when it is absent or empty.
    std::string Get(std::string_view name, std::string_view fallback = {}) const;
    void Set(std::string name, std::string value);

private:
    std::map<std::string, std::string, std::less<>> values_;
};
