#include "platform/storage/SaveFileStamp.hpp"

#include <array>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The layout of SQLite's files, as its documentation of the file format gives it. Numbers are big-endian.
constexpr std::string_view kDatabaseMagic{"SQLite format 3\0", 16};
constexpr std::size_t kDatabaseHeaderBytes = 100;
constexpr std::size_t kUserVersionAt = 60;
constexpr std::size_t kApplicationIdAt = 68;

constexpr std::uint32_t kLogMagic = 0x377f0682;
constexpr std::uint32_t kLogVersion = 3007000;
constexpr std::size_t kLogHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::uint32_t kSmallestPage = 512;
constexpr std::uint32_t kLargestPage = 65536;

std::uint32_t BigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

std::uint32_t LittleEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[3]} << 24) | (std::uint32_t{bytes[2]} << 16) | (std::uint32_t{bytes[1]} << 8) |
           std::uint32_t{bytes[0]};
}

SaveStamp StampOfPageOne(const unsigned char* page) {
    if (std::memcmp(page, kDatabaseMagic.data(), kDatabaseMagic.size()) != 0) {
        return {};
    }
    return {.identity = BigEndian(page + kApplicationIdAt), .writes = BigEndian(page + kUserVersionAt)};
}

/// A file opened for reading, never through a symbolic link, and closed with this object.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::filesystem::path& path)
        : handle_(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)) {
        struct stat status{};
        if (handle_ >= 0 && (fstat(handle_, &status) != 0 || !S_ISREG(status.st_mode))) {
            close(handle_);
            handle_ = -1;
        }
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile() {
        if (handle_ >= 0) {
            close(handle_);
        }
    }

    /// Whether all of `bytes` could be read from `offset` on.
    bool Read(std::uint64_t offset, unsigned char* bytes, std::size_t count) const {
        return handle_ >= 0 && ReadUpTo(offset, bytes, count) == count;
    }

    /// How many of `count` bytes could be read from `offset` on: fewer only at the end of the file or on an error.
    std::size_t ReadUpTo(std::uint64_t offset, unsigned char* bytes, std::size_t count) const {
        std::size_t done = 0;
        while (handle_ >= 0 && done < count) {
            const ssize_t read = pread(handle_, bytes + done, count - done, static_cast<off_t>(offset + done));
            if (read <= 0) {
                break;
            }
            done += static_cast<std::size_t>(read);
        }
        return done;
    }

private:
    int handle_;
};

/// The running checksum of a log, over 32-bit words in the order that its magic number names.
class LogChecksum {
public:
    explicit LogChecksum(bool isBigEndian) : isBigEndian_(isBigEndian) {}

    void Add(const unsigned char* bytes, std::size_t count) {
        for (std::size_t at = 0; at + 8 <= count; at += 8) {
            first_ += Word(bytes + at) + second_;
            second_ += Word(bytes + at + 4) + first_;
        }
    }

    bool Matches(const unsigned char* stored) const {
        return first_ == BigEndian(stored) && second_ == BigEndian(stored + 4);
    }

private:
    std::uint32_t Word(const unsigned char* bytes) const {
        return isBigEndian_ ? BigEndian(bytes) : LittleEndian(bytes);
    }

    bool isBigEndian_;
    std::uint32_t first_ = 0;
    std::uint32_t second_ = 0;
};

}  // namespace

SaveStamp ReadFileStamp(const std::filesystem::path& database) {
    std::array<unsigned char, kDatabaseHeaderBytes> header{};
    return ReadOnlyFile(database).Read(0, header.data(), header.size()) ? StampOfPageOne(header.data()) : SaveStamp{};
}

std::uint32_t IdentityFromContent(const std::filesystem::path& database) {
    const ReadOnlyFile file(database);
    std::array<unsigned char, kDatabaseHeaderBytes> header{};
    if (!file.Read(0, header.data(), header.size()) ||
        std::memcmp(header.data(), kDatabaseMagic.data(), kDatabaseMagic.size()) != 0) {
        return 0;
    }
    // FNV-1a, whose numbers are fixed by its definition, so that every run draws the same identity from the same bytes.
    constexpr std::uint32_t kOffsetBasis = 2166136261U;
    constexpr std::uint32_t kPrime = 16777619U;
    constexpr std::size_t kChunkBytes = 64 * 1024;
    std::uint32_t hash = kOffsetBasis;
    std::vector<unsigned char> chunk(kChunkBytes);
    for (std::uint64_t offset = 0;;) {
        const std::size_t count = file.ReadUpTo(offset, chunk.data(), chunk.size());
        if (count == 0) {
            break;
        }
        for (std::size_t at = 0; at < count; ++at) {
            hash = (hash ^ chunk[at]) * kPrime;
        }
        offset += count;
    }
    return hash == 0 ? 1 : hash;
}

LogStamps ReadLogStamps(const std::filesystem::path& log) {
    const ReadOnlyFile file(log);
    std::array<unsigned char, kLogHeaderBytes> header{};
    if (!file.Read(0, header.data(), header.size())) {
        return {};
    }
    const std::uint32_t magic = BigEndian(header.data());
    const std::uint32_t pageBytes = BigEndian(header.data() + 8);
    const bool isPowerOfTwo = (pageBytes & (pageBytes - 1)) == 0;
    if ((magic & ~1U) != kLogMagic || BigEndian(header.data() + 4) != kLogVersion || !isPowerOfTwo ||
        pageBytes < kSmallestPage || pageBytes > kLargestPage) {
        return {};
    }
    LogChecksum checksum(magic & 1U);
    checksum.Add(header.data(), 24);
    if (!checksum.Matches(header.data() + 24)) {
        return {};
    }

    LogStamps stamps;
    // What the transaction under way writes to page 1.
    std::optional<SaveStamp> pending;
    std::vector<unsigned char> frame(kFrameHeaderBytes + pageBytes);
    for (std::uint64_t offset = kLogHeaderBytes; file.Read(offset, frame.data(), frame.size());
         offset += frame.size()) {
        const std::uint32_t page = BigEndian(frame.data());
        const bool hasSalts = std::memcmp(frame.data() + 8, header.data() + 16, 8) == 0;
        checksum.Add(frame.data(), 8);
        checksum.Add(frame.data() + kFrameHeaderBytes, pageBytes);
        if (page == 0 || !hasSalts || !checksum.Matches(frame.data() + 16)) {
            break;
        }
        if (page == 1) {
            pending = StampOfPageOne(frame.data() + kFrameHeaderBytes);
        }
        // A frame that gives the database's size in pages ends a transaction.
        if (BigEndian(frame.data() + 4) != 0) {
            if (stamps.transactions++ == 0) {
                stamps.first = pending;
            }
            if (pending) {
                stamps.last = pending;
            }
            pending.reset();
        }
    }
    return stamps;
}

bool LogBelongsToFile(const SaveStamp& file, const LogStamps& log, std::uint32_t identityToBeGiven) {
    if (log.transactions == 0) {
        return true;
    }
    const bool beginsBeforeIdentities = !log.first || log.first->identity == 0;
    if (file.identity == 0) {
        return beginsBeforeIdentities ||
               (log.first->identity == identityToBeGiven && log.first->writes <= file.writes + 1);
    }
    if (!log.last || log.last->identity != file.identity || log.last->writes < file.writes) {
        return false;
    }
    // A log that began before the save had an identity holds the write that gave it one, after the file's last.
    return beginsBeforeIdentities || (log.first->identity == file.identity && log.first->writes <= file.writes + 1);
}
