/*
 * Supplies the file, text and threading helpers that the baking code is built on. Text helpers cut
 * a source into lines, words and settings, and file helpers read sources and put results in place.
 * Faults are thrown as Error, and the parallel loop gathers those of its workers into one.
 */
#include "Common.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <fmt/format.h>
#include <fstream>
#include <mutex>
#include <thread>

namespace bake {

namespace {

/// Raise this with any change to what the tool makes of the same sources.
constexpr int kOutputVersion = 3;
constexpr unsigned kMaxThreads = 4;
constexpr std::string_view kSpace = " \t\r\n";

}  // namespace

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw Error("cannot read " + path.string());
    }
    std::string bytes(fs::file_size(path), '\0');
    file.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The thread's hash keeps two threads from sharing a partial file. It lies beside the target,
    // so the rename stays within one folder.
    const fs::path partial =
        fmt::format("{}.{:x}", path.string(), std::hash<std::thread::id>()(std::this_thread::get_id()));
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the stream, so the check below also catches a failure of the last write.
    file.close();
    if (!file) {
        throw Error("cannot write " + path.string());
    }
    fs::rename(partial, path);
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no set order, so sorting is what makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

std::string Fingerprint(std::string_view content) {
    return fmt::format("{}-{:016x}", kOutputVersion, std::hash<std::string_view>()(content));
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    // Using <= keeps the empty part after a final separator: "a,b," gives "a", "b" and "", and
    // empty text gives one empty part.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(Trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> Words(std::string_view text) {
    // Each space outside quotes starts a new word, so runs of spaces leave empty ones that are
    // erased at the end. A quoted empty string goes with them.
    std::vector<std::string> words(1);
    bool quoted = false;
    for (const char letter : text) {
        if (letter == '"') {
            quoted = !quoted;
        } else if (quoted || kSpace.find(letter) == kSpace.npos) {
            words.back() += letter;
        } else {
            words.emplace_back();
        }
    }
    std::erase(words, "");
    return words;
}

void TakeSettings(std::vector<std::string>& words, Settings& settings) {
    for (const std::string& word : words) {
        // Only the first equals sign divides, so "a=b=c" sets "a" to "b=c". A repeated key keeps
        // its last value.
        if (const size_t equals = word.find('='); equals != word.npos) {
            settings[word.substr(0, equals)] = word.substr(equals + 1);
        }
    }
    std::erase_if(words, [](const std::string& word) { return word.find('=') != word.npos; });
}

float ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be used up, so "12px" and empty text both fail.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Error(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::mutex errorsLock;
    std::string errors;
    const auto takeTurns = [&] {
        // The shared counter hands out each index once, so a slow item holds up only its own
        // thread.
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(errorsLock);
                errors += fmt::format("{}{}", errors.empty() ? "" : "\n", error.what());
            }
        }
    };
    // The hardware count may be 0 when unknown, hence the lower bound of one thread.
    std::vector<std::jthread> threads(std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads));
    for (auto& thread : threads) {
        thread = std::jthread(takeTurns);
    }
    // Destroying the threads joins them, so errors can be read without the lock afterwards.
    threads.clear();
    if (!errors.empty()) {
        throw Error(errors);
    }
}

}  // namespace bake
