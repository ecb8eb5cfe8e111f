/*
 * Fetches a record's reply over HTTP and keeps its text and the time of the fetch under keys made
 * from the holder's key. FetchJsonIEnum passes the wait, the request and the size check before it
 * stores anything. The text is not parsed here, so a reply counts as fetched whatever it contains.
 */
#include "services/remote/RemoteNative.hpp"

#include "framework/prefs/PrefTime.hpp"
#include "platform/core/Log.hpp"
#include "platform/net/HttpCall.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "services/ServiceSettings.hpp"

namespace {

// The view points into the store's own string, so it must be used before the store changes. A
// missing entry, or one that is not a string, gives an empty view.
std::string_view StoredText(const std::string& key) {
    const StoreEntries& entries = SaveStore().Entries();
    const auto entry = entries.find(key);
    const std::string* text = entry == entries.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? std::string_view(*text) : std::string_view();
}

std::string ReplyKey(const std::string& remoteName) {
    return RemoteNativeBase::GetKeyName(remoteName) + "StringKey";
}

}  // namespace

HttpRequest RemoteNativeBase::GetRequest() const {
    return HttpRequest::Get(urlNative, ServiceSettings::RequestTimeoutSeconds());
}

PrefTime& RemoteNativeBase::RemoteUpdateTime(const std::string& remoteName) {
    return PrefTime::Get(GetKeyName(remoteName) + "UpdateTime", true, TimeSpan::FromDays(-1));
}

std::string RemoteNativeBase::RemoteJson(const std::string& remoteName, std::optional<std::string> newValue) {
    const std::string key = ReplyKey(remoteName);
    if (newValue) {
        SaveStore().SetString(key, std::move(*newValue));
        SaveStore().Flush();
    }
    return SaveStore().GetString(key);
}

std::string_view RemoteNativeBase::StoredJson(const std::string& remoteName) {
    return StoredText(ReplyKey(remoteName));
}

bool RemoteNativeBase::IsCacheReadable(const std::string& key) {
    return IsReadable(key, StoredText(key));
}

bool RemoteNativeBase::IsReadable(const std::string& remoteName, std::string_view text) {
    if (text.size() <= kMostRecordBytes) {
        return true;
    }
    Log::Warning("RemoteNative {}: the stored reply of {} bytes is over the bound of {}, and is not read", remoteName,
                 text.size(), kMostRecordBytes);
    return false;
}

void RemoteNativeBase::RemoteNativeWait(const std::string& remoteName) {
    // After a fetch at 12:00 the time becomes 11:00, so the 60-minute wait is already over at
    // 12:00.
    RemoteUpdateTime(remoteName).AddMinutes(-waitMinutes);
    Log::Error("NativeRemote {} wait removed", remoteName);
}

Routine RemoteNativeBase::FetchJsonIEnum(std::string remoteName, Event<> onUpdate) const {
    if (urlNative.empty()) {
        co_return;
    }
    PrefTime& lastFetch = RemoteUpdateTime(remoteName);
    // After a fetch at 12:00, a call at 12:59 ends here and one at 13:00 goes on.
    if (DateTime::UtcNow() < lastFetch.TargetUtc().AddMinutes(waitMinutes)) {
        co_return;
    }
    HttpRequest request = GetRequest();
    request.maxBodyBytes = kMostRecordBytes;
    const HttpResponse response = co_await HttpCall(request);
    if (!response.Succeeded()) {
        Log::Error("RemoteNative request failed: {}", response.error);
        co_return;
    }
    if (response.body.size() > kMostRecordBytes) {
        Log::Warning("RemoteNative {}: a reply of {} bytes is over the bound of {}, and is dropped", remoteName,
                     response.body.size(), kMostRecordBytes);
        co_return;
    }
    Log::Info("RemoteDone {}", response.body);
    // The text is stored before the event is raised, so listeners can read it. The time moves only
    // on success, so a failed or oversized reply leaves the next call free to try again.
    RemoteJson(remoteName, response.body);
    lastFetch.SetTargetUtc(DateTime::UtcNow());
    onUpdate.Raise();
}
