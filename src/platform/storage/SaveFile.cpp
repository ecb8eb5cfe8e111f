#include "platform/storage/SaveFile.hpp"

#include "platform/core/Failures.hpp"
#include "platform/storage/DataFolder.hpp"
#include "platform/storage/SaveFileStamp.hpp"

#include <fmt/format.h>
#include <random>
#include <sqlite3.h>

namespace fs = std::filesystem;

namespace {

/// Saved integers are counts, which the game goes on adding to. A damaged one is read with room left for that.
constexpr sqlite3_int64 kLargestInt = 1'000'000'000;

/// The file can be reached, but what it holds is not our table.
class DamagedFile : public StorageError {
public:
    using StorageError::StorageError;
};

void Check(sqlite3* database, int result) {
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw DamagedFile(sqlite3_errmsg(database));
    }
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw StorageError(sqlite3_errmsg(database));
    }
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        Check(database_, sqlite3_prepare_v2(database_, sql, -1, &handle_, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle_); }

    template <class... Values>
    void Run(const Values&... values) {
        int index = 0;
        (Check(database_, Bind(++index, values)), ...);
        NextRow();
        sqlite3_reset(handle_);
    }

    bool NextRow() {
        const int result = sqlite3_step(handle_);
        Check(database_, result);
        return result == SQLITE_ROW;
    }

    sqlite3_stmt* Handle() const { return handle_; }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(handle_, column))) : "";
    }

    StoreValue Value(int column) const {
        switch (sqlite3_column_type(handle_, column)) {
            case SQLITE_INTEGER:
                return static_cast<int>(std::clamp(sqlite3_column_int64(handle_, column), -kLargestInt, kLargestInt));
            case SQLITE_FLOAT:
                return static_cast<float>(sqlite3_column_double(handle_, column));
            default:
                return Text(column);
        }
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(handle_, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(handle_, index, value); }
    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text(handle_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }

    sqlite3* database_;
    sqlite3_stmt* handle_ = nullptr;
};

constexpr const char* kLogSuffix = "-wal";
constexpr const char* kIndexSuffix = "-shm";

fs::path WithSuffix(const fs::path& path, const char* suffix) {
    return path.string() + suffix;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::uint32_t NewIdentity() {
    std::random_device entropy;
    std::uint32_t identity = 0;
    while (identity == 0) {
        identity = entropy();
    }
    return identity;
}

/// The header keeps both numbers as 32-bit integers, which a pragma is given with a sign.
std::string StampPragmas(std::uint32_t identity, std::uint32_t writes) {
    return fmt::format("PRAGMA application_id = {}; PRAGMA user_version = {}", static_cast<std::int32_t>(identity),
                       static_cast<std::int32_t>(writes));
}

}  // namespace

void SaveFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SaveFile::SaveFile(fs::path path) : path_(std::move(path)) {}

StoreEntries SaveFile::Load() {
    try {
        // The folder may be reached through links; what the game itself keeps in it may not be one.
        std::error_code error;
        if (fs::path folder = fs::canonical(path_.parent_path(), error); !error && !path_.parent_path().empty()) {
            path_ = folder / path_.filename();
        }
        if (IsSymbolicLink(path_)) {
            SetAside("is a symbolic link, which the game never follows");
        }
        SetAsideLink(WithSuffix(path_, kLogSuffix));
        SetAsideLink(WithSuffix(path_, kIndexSuffix));
        try {
            return OpenAndRead();
        } catch (const DamagedFile& damage) {
            SetAside(fmt::format("is damaged ({})", damage.what()));
            return OpenAndRead();
        }
    } catch (const std::runtime_error& error) {
        throw StorageError(fmt::format("cannot open the save file {}: {}", path_.string(), error.what()));
    }
}

void SaveFile::Write(const StoreEntries& entries, const StoreKeys& changedKeys) {
    sqlite3* database = database_.get();
    try {
        Execute(database, "BEGIN IMMEDIATE");
        Statement put(database, "INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)");
        Statement erase(database, "DELETE FROM entries WHERE key = ?");
        for (const std::string& key : changedKeys) {
            if (const auto entry = entries.find(key); entry != entries.end()) {
                std::visit([&](const auto& value) { put.Run(key, value); }, entry->second);
            } else {
                erase.Run(key);
            }
        }
        // The stamp is renewed by every write, so that each transaction in the log shows which save it is of.
        Execute(database, StampPragmas(identity_, writes_ + 1).c_str());
        Execute(database, "COMMIT");
        ++writes_;
    } catch (const StorageError& error) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw StorageError(fmt::format("cannot write the save file {}: {}", path_.string(), error.what()));
    }
}

StoreEntries SaveFile::OpenAndRead() {
    const SaveStamp fileStamp = ReadFileStamp(path_);
    const std::uint32_t identityToBeGiven = fileStamp.identity == 0 ? IdentityFromContent(path_) : 0;
    if (!LogBelongsToFile(fileStamp, ReadLogStamps(WithSuffix(path_, kLogSuffix)), identityToBeGiven)) {
        SetAsideLog("belongs to another save, or to another state of this one");
    }
    Open();
    if (fileStamp.identity != 0 && identity_ != fileStamp.identity) {
        SetAsideLog("brought another save's identity");
        Open();
    }
    sqlite3* database = database_.get();
    // The log is the save's own: closing may fold it into the file again.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    if (identity_ == 0) {
        // A new file receives its identity before anything else is written, so that it carries it from its first page
        // on; an old one, the identity that its bytes call for. Where that cannot be written now, the next write gives
        // it.
        identity_ = identityToBeGiven != 0 ? identityToBeGiven : NewIdentity();
        sqlite3_exec(database, StampPragmas(identity_, writes_).c_str(), nullptr, nullptr, nullptr);
    }
    // With a write-ahead log NORMAL stays consistent through a power cut, and a flush does not wait for the disk.
    Execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute(database, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID");

    StoreEntries entries;
    Statement rows(database, "SELECT key, value FROM entries");
    while (rows.NextRow()) {
        entries.emplace(rows.Text(0), rows.Value(1));
    }
    return entries;
}

void SaveFile::Open() {
    database_.reset();
    sqlite3* database = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
    const int opened = sqlite3_open_v2(path_.c_str(), &database, flags, nullptr);
    database_.reset(database);
    if (sqlite3_extended_errcode(database) == SQLITE_CANTOPEN_SYMLINK) {
        throw StorageError("it is reached through a symbolic link, which the game never follows");
    }
    Check(database, opened);
    // Until the log is known to be the save's own, closing must not fold it into the file.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Statement check(database, "PRAGMA quick_check");
    if (!check.NextRow() || check.Text(0) != "ok") {
        throw DamagedFile("its pages are inconsistent");
    }
    check.NextRow();
    TakeStamp();
}

void SaveFile::TakeStamp() {
    Statement identity(database_.get(), "PRAGMA application_id");
    Statement writes(database_.get(), "PRAGMA user_version");
    identity_ = identity.NextRow() ? static_cast<std::uint32_t>(sqlite3_column_int64(identity.Handle(), 0)) : 0;
    writes_ = writes.NextRow() ? static_cast<std::uint32_t>(sqlite3_column_int64(writes.Handle(), 0)) : 0;
}

void SaveFile::SetAside(std::string_view problem) {
    // Closing must not fold the log into the file set aside: both are kept as they are, for a repair.
    if (database_) {
        sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    database_.reset();

    const fs::path aside = UnusedNameBeside(path_, "damaged");
    for (const char* suffix : {"", kLogSuffix, kIndexSuffix}) {
        if (Exists(WithSuffix(path_, suffix))) {
            fs::rename(WithSuffix(path_, suffix), WithSuffix(aside, suffix));
        }
    }
    Failures::Report(
        fmt::format("The save file {}. It is kept as {}, and a new game begins.", problem, aside.string()));
}

void SaveFile::SetAsideLog(std::string_view problem) {
    // Opening has set closing not to fold the log into the file.
    database_.reset();
    const fs::path log = WithSuffix(path_, kLogSuffix);
    const fs::path aside = UnusedNameBeside(log, "stray");
    fs::rename(log, aside);
    // The index is built from the log, and is built again from whichever log is opened next.
    std::error_code ignored;
    fs::remove(WithSuffix(path_, kIndexSuffix), ignored);
    Failures::Report(
        fmt::format("The save's log {}: it was not applied, and is kept as {}. The save opens as its file "
                    "left it.",
                    problem, aside.string()));
}
