#pragma once

#include "platform/core/Event.hpp"
#include "platform/core/Routine.hpp"
#include "platform/storage/JsonRecord.hpp"

class PrefTime;
struct HttpRequest;

/// A second source for a remote record: a plain GET, at most once an hour, whose reply is only stored. Those who want
/// it merge it in themselves. Every operation takes the key of the record's holder.
class RemoteNativeBase {
public:
    static constexpr int waitMinutes = 60;
    /// A record is a few kilobytes of tuning; one beyond this (some ten thousand rows) is refused, not stored.
    static constexpr std::size_t kMostRecordBytes = 256 * 1024;

    /// With none, nothing is fetched.
    std::string urlNative;

    const std::string& RemoteURL() const { return urlNative; }
    HttpRequest GetRequest() const;

    static std::string GetKeyName(const std::string& remoteName) { return remoteName + "Native"; }
    /// When the last GET succeeded.
    static PrefTime& RemoteUpdateTime(const std::string& remoteName);
    /// The stored reply, after replacing it with `newValue` if that is given.
    static std::string RemoteJson(const std::string& remoteName, std::optional<std::string> newValue = std::nullopt);
    /// Makes the next fetch go out without waiting.
    static void RemoteNativeWait(const std::string& remoteName);

    Routine FetchJsonIEnum(std::string remoteName, Event<> onUpdate) const;

    /// Whether the record cached under `key` may be read, as a missing one may: one cached before records were bounded
    /// is refused, with a line.
    static bool IsCacheReadable(const std::string& key);

protected:
    /// The stored reply, without a copy; empty when there is none. It is valid until the store changes.
    static std::string_view StoredJson(const std::string& remoteName);
    /// Whether a stored reply may be read: one stored before replies were bounded is refused, with a line.
    static bool IsReadable(const std::string& remoteName, std::string_view text);
};

template <class T>
class RemoteNative : public RemoteNativeBase {
public:
    /// False, with a new record in `data`, when no reply is stored or it is not a T.
    bool TryFromRemoteJson(const std::string& remoteName, T& data) const {
        const T* stored = StoredRecord(remoteName);
        data = stored ? *stored : T();
        return stored != nullptr;
    }

    /// The stored reply as a T; null when there is none or it is not one. Level starts ask for it, so the text is read
    /// only when it has changed since the last call.
    const T* StoredRecord(const std::string& remoteName) const {
        const std::string_view text = StoredJson(remoteName);
        if (!read_ || remoteName != readName_ || text != readText_) {
            record_ = IsReadable(remoteName, text) ? TryFromJsonText<T>(text) : std::nullopt;
            readName_ = remoteName;
            readText_ = text;
            read_ = true;
        }
        return record_ ? &*record_ : nullptr;
    }

private:
    mutable bool read_ = false;
    mutable std::string readName_;
    mutable std::string readText_;
    mutable std::optional<T> record_;
};
