#pragma once

#include "platform/storage/KeyValueStore.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

struct sqlite3;

/// The store's entries on disk: one SQLite table behind a write-ahead log, so that a kill at any moment leaves the
/// last finished write whole. The file carries a stamp of its identity and of its count of writes (SaveFileStamp.hpp),
/// which every write renews, so that a log left by another save, or by a later state of this one, is told apart from
/// the save's own.
class SaveFile final : public StoreBackend {
public:
    explicit SaveFile(std::filesystem::path path);

    /// A damaged file, or a symbolic link in its place, is set aside under another name, never deleted or followed, and
    /// the game starts from an empty one. A log that does not belong to the file, or a link in the place of the log or
    /// of its index, is set aside in the same way, and the file opens as it stands.
    StoreEntries Load() override;
    void Write(const StoreEntries& entries, const StoreKeys& changedKeys) override;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    StoreEntries OpenAndRead();
    void Open();
    void TakeStamp();
    void SetAside(std::string_view problem);
    void SetAsideLog(std::string_view problem);

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, Closer> database_;
    std::uint32_t identity_ = 0;
    std::uint32_t writes_ = 0;
};
