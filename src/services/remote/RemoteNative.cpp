#include "services/remote/RemoteNative.hpp"

#include "framework/prefs/PrefTime.hpp"
#include "platform/core/Log.hpp"
#include "platform/net/HttpCall.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "services/ServiceSettings.hpp"

HttpRequest RemoteNativeBase::GetRequest() const {
    return HttpRequest::Get(urlNative, ServiceSettings::RequestTimeoutSeconds());
}

PrefTime& RemoteNativeBase::RemoteUpdateTime(const std::string& remoteName) {
    return PrefTime::Get(GetKeyName(remoteName) + "UpdateTime", true, TimeSpan::FromDays(-1));
}

std::string RemoteNativeBase::RemoteJson(const std::string& remoteName, std::optional<std::string> newValue) {
    const std::string key = GetKeyName(remoteName) + "StringKey";
    if (newValue) {
        SaveStore().SetString(key, std::move(*newValue));
        SaveStore().Flush();
    }
    return SaveStore().GetString(key);
}

void RemoteNativeBase::RemoteNativeWait(const std::string& remoteName) {
    RemoteUpdateTime(remoteName).AddMinutes(-waitMinutes);
    Log::Error("NativeRemote {} wait removed", remoteName);
}

Routine RemoteNativeBase::FetchJsonIEnum(std::string remoteName, Event<> onUpdate) const {
    if (urlNative.empty()) {
        co_return;
    }
    PrefTime& lastFetch = RemoteUpdateTime(remoteName);
    if (DateTime::UtcNow() < lastFetch.TargetUtc().AddMinutes(waitMinutes)) {
        co_return;
    }
    const HttpResponse response = co_await HttpCall(GetRequest());
    if (!response.Succeeded()) {
        Log::Error("RemoteNative request failed: {}", response.error);
        co_return;
    }
    Log::Info("RemoteDone {}", response.body);
    RemoteJson(remoteName, response.body);
    lastFetch.SetTargetUtc(DateTime::UtcNow());
    onUpdate.Raise();
}
