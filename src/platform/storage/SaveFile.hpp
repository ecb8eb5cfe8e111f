#pragma once

#include "platform/storage/KeyValueStore.hpp"

#include <filesystem>
#include <memory>
#include <string_view>

struct sqlite3;

/// The store's entries on disk: one SQLite table behind a write-ahead log, so that a kill at any moment leaves the
/// last finished write whole.
class SaveFile final : public StoreBackend {
public:
    explicit SaveFile(std::filesystem::path path);

    /// A damaged file is set aside under another name, never deleted, and the game starts from an empty one.
    StoreEntries Load() override;
    void Write(const StoreEntries& entries, const StoreKeys& changedKeys) override;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    StoreEntries OpenAndRead();
    void SetAside(std::string_view reason);

    std::filesystem::path path_;
    std::unique_ptr<sqlite3, Closer> database_;
};
