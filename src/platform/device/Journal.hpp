#pragma once

#include "platform/storage/Json.hpp"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

struct JournalEntry {
    std::string source;
    std::string event;
    Json details;
};

/// What a phone and its online services would have been asked to do, one JSON line each. The file is bounded: when it
/// is full it becomes the single older file beside it. A line that a full disk cut short is ended before the next one
/// begins, and the file is never written through a symbolic link. The latest entries are also kept in memory.
class Journal {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 512 * 1024;

    /// A journal that lives in memory only.
    Journal() = default;
    explicit Journal(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes);

    static Journal& Current();

    void Record(std::string source, std::string event, Json::Members details = {});

    const std::deque<JournalEntry>& Recent() const { return recent_; }
    /// The recent entries of one source, oldest first; with an event name, only those.
    std::vector<JournalEntry> Find(std::string_view source, std::string_view event = {}) const;

private:
    void Append(const JournalEntry& entry) const;

    std::filesystem::path file_;
    std::uintmax_t maxBytes_ = kDefaultMaxBytes;
    std::deque<JournalEntry> recent_;
};
