#include "platform/device/Journal.hpp"

#include "platform/core/DateTime.hpp"
#include "platform/core/Services.hpp"

#include <fstream>

namespace {

constexpr std::size_t kRecentCount = 1000;

}  // namespace

Journal::Journal(std::filesystem::path file, std::uintmax_t maxBytes) : file_(std::move(file)), maxBytes_(maxBytes) {}

Journal& Journal::Current() {
    return Services::Get<Journal>();
}

void Journal::Record(std::string source, std::string event, Json::Members details) {
    if (recent_.size() == kRecentCount) {
        recent_.pop_front();
    }
    recent_.push_back({std::move(source), std::move(event), Json::Object(std::move(details))});
    if (!file_.empty()) {
        Append(recent_.back());
    }
}

std::vector<JournalEntry> Journal::Find(std::string_view source, std::string_view event) const {
    std::vector<JournalEntry> found;
    for (const JournalEntry& entry : recent_) {
        if (entry.source == source && (event.empty() || entry.event == event)) {
            found.push_back(entry);
        }
    }
    return found;
}

void Journal::Append(const JournalEntry& entry) const {
    const std::string line = Json::Object({{"time", DateTime::UtcNow().ToIsoString()},
                                           {"source", entry.source},
                                           {"event", entry.event},
                                           {"details", entry.details}})
                                 .ToString();
    // The journal is a convenience: a line that cannot be written is not worth disturbing the game for.
    std::error_code error;
    if (const auto size = std::filesystem::file_size(file_, error); !error && size + line.size() >= maxBytes_) {
        std::filesystem::rename(file_, file_.string() + ".old", error);
    }
    std::ofstream(file_, std::ios::app) << line << '\n';
}
