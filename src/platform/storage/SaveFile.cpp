#include "platform/storage/SaveFile.hpp"

#include "platform/core/Failures.hpp"
#include "platform/storage/DataFolder.hpp"

#include <fmt/format.h>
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

fs::path UnusedAsidePath(const fs::path& path) {
    for (int number = 1;; ++number) {
        const fs::path candidate = fmt::format("{}.damaged-{}", path.string(), number);
        if (!fs::exists(candidate)) {
            return candidate;
        }
    }
}

}  // namespace

void SaveFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SaveFile::SaveFile(fs::path path) : path_(std::move(path)) {}

StoreEntries SaveFile::Load() {
    try {
        try {
            return OpenAndRead();
        } catch (const DamagedFile& damage) {
            SetAside(damage.what());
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
        Execute(database, "COMMIT");
    } catch (const StorageError& error) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw StorageError(fmt::format("cannot write the save file {}: {}", path_.string(), error.what()));
    }
}

StoreEntries SaveFile::OpenAndRead() {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(path_.c_str(), &database);
    database_.reset(database);
    Check(database, opened);

    Statement check(database, "PRAGMA quick_check");
    if (!check.NextRow() || check.Text(0) != "ok") {
        throw DamagedFile("its pages are inconsistent");
    }
    check.NextRow();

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

void SaveFile::SetAside(std::string_view reason) {
    // Closing must not fold the log into the damaged file: both are kept as they are, for a repair.
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database_.reset();

    const fs::path aside = UnusedAsidePath(path_);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(path_.string() + suffix)) {
            fs::rename(path_.string() + suffix, aside.string() + suffix);
        }
    }
    Failures::Report(
        fmt::format("The save file is damaged ({}). It is kept as {}, and a new game begins.", reason, aside.string()));
}
