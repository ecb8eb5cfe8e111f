#include "platform/storage/GuardedFile.hpp"

#include "platform/storage/DataFolder.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr mode_t kOwnerReadWrite = 0600;

/// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) {
            close(number_);
        }
    }

    int Number() const { return number_; }

private:
    int number_;
};

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISLNK(mode)) {
        return "a symbolic link";
    }
    return "not a plain file";
}

[[noreturn]] void Refuse(const fs::path& path, std::string_view reason) {
    throw StorageError(fmt::format("cannot read {}: {}", path.string(), reason));
}

/// Refuses anything but a plain file of at most `maxBytes`, and gives its size.
std::size_t CheckedSize(const fs::path& path, const struct stat& status, std::size_t maxBytes) {
    if (!S_ISREG(status.st_mode)) {
        Refuse(path, fmt::format("it is {}, not a regular file", KindOf(status.st_mode)));
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > maxBytes) {
        Refuse(path, fmt::format("it holds {} bytes, more than the {} allowed", size, maxBytes));
    }
    return static_cast<std::size_t>(size);
}

/// Reads to the end, and refuses a file that has grown past `maxBytes` since it was measured.
std::string ReadAll(const fs::path& path, int descriptor, std::size_t expectedBytes, std::size_t maxBytes) {
    std::string bytes(expectedBytes + 1, '\0');
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (filled > maxBytes) {
                Refuse(path, fmt::format("it grew past the {} bytes allowed", maxBytes));
            }
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t count = read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            Refuse(path, std::strerror(errno));
        }
        if (count == 0) {
            break;
        }
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace

std::optional<std::string> ReadGuardedFile(const fs::path& path, std::size_t maxBytes, FileLinks links) {
    // Looking first opens nothing, since opening some devices already does something.
    struct stat status{};
    const bool follows = links == FileLinks::Follow;
    if ((follows ? stat(path.c_str(), &status) : lstat(path.c_str(), &status)) != 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        Refuse(path, std::strerror(errno));
    }
    CheckedSize(path, status, maxBytes);

    // Without blocking, so that a pipe put in the file's place since the look cannot hold the game up.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (follows ? 0 : O_NOFOLLOW);
    const Descriptor file(open(path.c_str(), flags));
    if (file.Number() < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        Refuse(path, errno == ELOOP && !follows ? "it is a symbolic link, not a regular file" : std::strerror(errno));
    }
    if (fstat(file.Number(), &status) != 0) {
        Refuse(path, std::strerror(errno));
    }
    return ReadAll(path, file.Number(), CheckedSize(path, status, maxBytes), maxBytes);
}

void WriteGuardedFile(const fs::path& path, std::string_view bytes) {
    const fs::path draft = path.string() + ".part";
    const auto fail = [&](int error) {
        unlink(draft.c_str());
        throw StorageError(fmt::format("cannot write {}: {}", path.string(), std::strerror(error)));
    };
    // A stale draft is removed, never opened; a link put in its place is moved aside with one line, as anywhere in the
    // data folder.
    if (!SetAsideLink(draft) && unlink(draft.c_str()) != 0 && errno != ENOENT) {
        fail(errno);
    }
    const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerReadWrite));
    if (file.Number() < 0) {
        fail(errno);
    }
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t count = write(file.Number(), bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno != EINTR) {
            fail(errno);
        }
        written += count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    // Renaming replaces a link at the final name itself, and never what it points to.
    if (rename(draft.c_str(), path.c_str()) != 0) {
        fail(errno);
    }
}
