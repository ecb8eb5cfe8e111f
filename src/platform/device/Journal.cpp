#include "platform/device/Journal.hpp"

#include "platform/core/DateTime.hpp"
#include "platform/core/Services.hpp"
#include "platform/storage/DataFolder.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kRecentCount = 1000;
constexpr mode_t kOwnerReadWrite = 0600;

/// The journal's file for appending, never reached through a symbolic link; -1 when it cannot be opened.
int OpenForAppending(const std::filesystem::path& path) {
    // Read as well as written, to see how the file ends.
    const int flags = O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW;
    const int file = open(path.c_str(), flags, kOwnerReadWrite);
    if (file < 0 && errno == ELOOP) {
        try {
            if (SetAsideLink(path)) {
                return open(path.c_str(), flags, kOwnerReadWrite);
            }
        } catch (const StorageError&) {
            // The link stays, unfollowed, and the journal goes unwritten.
        }
    }
    return file;
}

/// Whether the file ends in the middle of a line, as one cut short by a full disk does.
bool EndsInsideALine(int file, off_t size) {
    char last = '\n';
    return size > 0 && pread(file, &last, 1, size - 1) == 1 && last != '\n';
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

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
    std::string line = Json::Object({{"time", DateTime::UtcNow().ToIsoString()},
                                     {"source", entry.source},
                                     {"event", entry.event},
                                     {"details", entry.details}})
                           .ToString();
    line += '\n';
    // The journal is a convenience: a line that cannot be written is not worth disturbing the game for.
    int file = OpenForAppending(file_);
    struct stat status{};
    if (file >= 0 && fstat(file, &status) == 0 &&
        static_cast<std::uintmax_t>(status.st_size) + line.size() >= maxBytes_) {
        close(file);
        std::error_code error;
        std::filesystem::rename(file_, file_.string() + ".old", error);
        file = OpenForAppending(file_);
        status = {};
        fstat(file, &status);
    }
    if (file < 0) {
        return;
    }
    // A line that a full disk cut short, in this run or an earlier one, is ended before the next begins.
    if (EndsInsideALine(file, status.st_size)) {
        line.insert(line.begin(), '\n');
    }
    WriteAll(file, line);
    close(file);
}
