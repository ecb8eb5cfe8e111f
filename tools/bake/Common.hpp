#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// A fault in the sources or the output folder, worded for whoever has to mend it.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Settings = std::map<std::string, std::string, std::less<>>;

std::string ReadFile(const fs::path& path);

/// Replaces the file in one step, so that an interrupted bake leaves no half-written output.
void WriteFile(const fs::path& path, std::string_view bytes);

/// Every file below a folder, in a fixed order; none if the folder is missing.
std::vector<fs::path> FilesBelow(const fs::path& folder);

/// A short name for some content, which also changes whenever the tool's output would.
std::string Fingerprint(std::string_view content);

std::string_view Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);

/// Splits at white space, except inside double quotes, which are dropped.
std::vector<std::string> Words(std::string_view text);

/// Moves every `key=value` word into `settings`.
void TakeSettings(std::vector<std::string>& words, Settings& settings);

float ParseNumber(std::string_view text);

/// Runs `work` for each index on a few threads; throws all their errors together afterwards.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work);

/// Runs `work`, and puts `place` in front of any error it throws.
template <typename Work>
auto Within(const std::string& place, Work work) {
    try {
        return work();
    } catch (const Error& error) {
        throw Error(place + ": " + error.what());
    }
}

}  // namespace bake
