/*
 * Turns a JSON file into a flat map of texts and answers lookups from it. The constructor reads
 * and parses the whole file, then ReadGroup walks the nested objects and hands each text to Set
 * under its dotted name. Unreadable files, invalid JSON and values of a wrong kind leave the
 * constructor as a StorageError that names the path.
 */
#include "platform/storage/SettingsFile.hpp"

#include "platform/core/Services.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/Json.hpp"

#include <fmt/format.h>

namespace {

// `prefix` is empty at the root and otherwise ends in a dot: {"a": {"b": "x"}} recurses with "a."
// and sets "a.b".
void ReadGroup(const Json& group, const std::string& prefix, SettingsFile& settings) {
    for (const auto& [name, value] : group.AsObject()) {
        if (value.IsObject()) {
            ReadGroup(value, prefix + name + ".", settings);
        } else if (value.IsString()) {
            settings.Set(prefix + name, value.AsString());
        } else {
            throw JsonError(fmt::format("\"{}{}\" must be a text", prefix, name));
        }
    }
}

}  // namespace

SettingsFile::SettingsFile(const std::filesystem::path& path, FileLinks links) {
    const auto text = ReadGuardedFile(path, kLongestFile, links);
    if (!text) {
        throw StorageError(fmt::format("cannot read the settings file {}", path.string()));
    }
    // The parser's own message would quote the text around the mistake, which may be a key.
    const auto document = Json::TryParse(*text);
    if (!document) {
        throw StorageError(fmt::format("the settings file {} is not valid JSON", path.string()));
    }
    try {
        ReadGroup(*document, "", *this);
    } catch (const JsonError& error) {
        throw StorageError(fmt::format("in the settings file {}: {}", path.string(), error.what()));
    }
}

SettingsFile& SettingsFile::Current() {
    return Services::Get<SettingsFile>();
}

std::string SettingsFile::Get(std::string_view name, std::string_view fallback) const {
    const auto setting = values_.find(name);
    return setting == values_.end() || setting->second.empty() ? std::string(fallback) : setting->second;
}

void SettingsFile::Set(std::string name, std::string value) {
    // When two spellings lead to the same dotted name, the one read later wins.
    values_.insert_or_assign(std::move(name), std::move(value));
}
