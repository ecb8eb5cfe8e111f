/*
 * Claims a folder for the game's data and supplies helpers for reading, replacing and naming
 * files. A folder given by path is created, checked for writing and locked in the constructor, and
 * the open lock descriptor holds that claim until the destructor closes it. A default-made object
 * holds no lock: its first `Path` call makes a temporary folder and marks it for removal by the
 * destructor. The lock file is not opened through a symbolic link; `SetAsideLink` renames the link
 * first and reports it.
 */
#include "platform/storage/DataFolder.hpp"

#include "platform/core/Failures.hpp"
#include "platform/core/Services.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLongestFileName = 200;
constexpr mode_t kOwnerReadWrite = 0600;

int OpenLockFile(const fs::path& path) {
    // O_NOFOLLOW makes a link at this path fail with ELOOP, which leads to the single retry below.
    // O_CLOEXEC keeps the descriptor, and the lock with it, out of programs started by exec.
    const int flags = O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW;
    const int file = open(path.c_str(), flags, kOwnerReadWrite);
    if (file < 0 && errno == ELOOP && SetAsideLink(path)) {
        return open(path.c_str(), flags, kOwnerReadWrite);
    }
    return file;
}

}  // namespace

DataFolder::DataFolder(fs::path path) : path_(std::move(path)) {
    std::error_code error;
    fs::create_directories(path_, error);
    if (!error && access(path_.c_str(), W_OK) == 0) {
        lockFile_ = OpenLockFile(path_ / "lock");
    }
    if (lockFile_ < 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw StorageError(fmt::format("cannot write to the data folder {}: {}", path_.string(), reason));
    }
    // The system drops this lock with the process, so a crash never leaves the folder locked.
    if (flock(lockFile_, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(lockFile_);
        throw StorageError(fmt::format("another copy of the game is using the data folder {}", path_.string()));
    }
}

DataFolder::~DataFolder() {
    if (lockFile_ >= 0) {
        close(lockFile_);
    }
    if (isScratch_) {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
}

DataFolder& DataFolder::Current() {
    return Services::Get<DataFolder>();
}

fs::path DataFolder::DefaultPath(std::string_view applicationName) {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / applicationName;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / applicationName;
    }
    throw StorageError("no data folder: neither XDG_DATA_HOME nor HOME is set");
}

bool DataFolder::IsPlainFileName(std::string_view name) {
    // Taken as unsigned, the bytes of non-ASCII UTF-8 letters are 128 or more and pass; as signed
    // chars they would be negative and count as control characters.
    const auto isForbidden = [](unsigned char letter) { return letter == '/' || letter == '\\' || letter < ' '; };
    return !name.empty() && name.size() <= kLongestFileName && name != "." && name != ".." &&
           std::ranges::none_of(name, isForbidden);
}

const fs::path& DataFolder::Path() {
    if (path_.empty()) {
        // mkdtemp writes the real name over the six X, so the string must be writable. `path_` is
        // set only on success, so after a failure a later call tries again.
        std::string pattern = fs::temp_directory_path() / "game-data-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            throw StorageError(fmt::format("cannot create {}: {}", pattern, std::strerror(errno)));
        }
        path_ = pattern;
        isScratch_ = true;
    }
    return path_;
}

fs::path UnusedNameBeside(const fs::path& path, std::string_view kind) {
    for (int number = 1;; ++number) {
        fs::path candidate = fmt::format("{}.{}-{}", path.string(), kind, number);
        // `exists` follows links and says no for a dangling one, so a link is looked for first.
        if (!IsSymbolicLink(candidate) && !fs::exists(candidate)) {
            return candidate;
        }
    }
}

bool IsSymbolicLink(const fs::path& path) {
    std::error_code error;
    return fs::is_symlink(fs::symlink_status(path, error));
}

bool SetAsideLink(const fs::path& path) {
    if (!IsSymbolicLink(path)) {
        return false;
    }
    // Renaming moves the link itself, and leaves what it points to as it is.
    const fs::path aside = UnusedNameBeside(path, "link");
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        throw StorageError(fmt::format("cannot move the symbolic link {} aside: {}", path.string(), error.message()));
    }
    Failures::Report(
        fmt::format("{} is a symbolic link, which the game never follows. It is kept as {}, and the game "
                    "makes a file of its own.",
                    path.string(), aside.string()));
    return true;
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    if (!file || fs::is_directory(path, error)) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file adds nothing here and comes back as an empty string, not as none.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteWholeFile(const fs::path& path, std::string_view bytes) {
    const fs::path draft = path.string() + ".part";
    std::ofstream file(draft, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so a full disk may show only now; the check of `file` has to
    // come after it.
    file.close();

    std::error_code error;
    if (file) {
        fs::rename(draft, path, error);
    }
    if (!file || error) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        fs::remove(draft, error);
        throw StorageError(fmt::format("cannot write {}: {}", path.string(), reason));
    }
}
