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
};

template <class T>
class RemoteNative : public RemoteNativeBase {
public:
    /// False, with a new record in `data`, when no reply is stored or it is not a T.
    bool TryFromRemoteJson(const std::string& remoteName, T& data) const {
        const std::optional<T> stored = TryFromJsonText<T>(RemoteJson(remoteName));
        data = stored.value_or(T());
        return stored.has_value();
    }
};
