#pragma once

#include "platform/core/DateTime.hpp"
#include "platform/core/Ref.hpp"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

using StoreValue = std::variant<int, float, std::string>;
using StoreEntries = std::map<std::string, StoreValue, std::less<>>;
using StoreKeys = std::set<std::string, std::less<>>;

/// Where a store keeps its entries between runs. Both operations throw StorageError.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    virtual StoreEntries Load() = 0;
    /// Writes all of the changes or none. A changed key that `entries` lacks was deleted.
    virtual void Write(const StoreEntries& entries, const StoreKeys& changedKeys) = 0;
};

/// Everything the game keeps between runs: integers, floats and texts by key. A write is visible at once and reaches
/// the disk, together with all others, at the next flush; pausing and quitting always flush. An entry of another kind
/// than asked for reads as absent.
class KeyValueStore : public Referent {
public:
    /// A store that lives in memory only.
    KeyValueStore() = default;
    explicit KeyValueStore(std::unique_ptr<StoreBackend> backend);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    /// True only for a stored 1.
    bool GetBool(std::string_view key, bool defaultValue = false) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void SetBool(std::string_view key, bool value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    const StoreEntries& Entries() const { return entries_; }

    static constexpr TimeSpan kFirstRetry = TimeSpan::FromSeconds(1);
    static constexpr TimeSpan kLongestRetry = TimeSpan::FromSeconds(64);

    /// A write that fails is tried again, at first after `kFirstRetry` and then after twice as long each time, up to
    /// `kLongestRetry`; a flush before then waits for that retry. A full or read-only disk is so reported once when
    /// writes begin to fail and once when they succeed again. Pausing and quitting try at once all the same.
    void Flush();
    /// Asks for one flush when this frame ends, however many values change until then.
    void FlushAtFrameEnd() { isFlushRequested_ = true; }
    bool HasUnflushedChanges() const { return !changedKeys_.empty(); }
    /// Whether the last write failed, and the changes wait for a retry.
    bool IsFailing() const { return failedWrites_ > 0; }

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, StoreValue value);
    void FlushIfRequested();
    void FlushAtOnce();
    void Write();

    std::unique_ptr<StoreBackend> backend_;
    StoreEntries entries_;
    StoreKeys changedKeys_;
    bool isFlushRequested_ = false;
    /// The writes that failed in a row, and when the next one is due, in the clock's time since boot.
    int failedWrites_ = 0;
    TimeSpan retryInterval_;
    TimeSpan retryAt_;
};

/// The store of this run.
KeyValueStore& SaveStore();
