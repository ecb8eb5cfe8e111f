#pragma once

#include "framework/prefs/PrefJson.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Assets.hpp"
#include "services/remote/RemoteNative.hpp"

/// A record that the operators can replace without a new build, as the RemoteMaster sees it.
class RemoteHolderBase : public Asset {
public:
    /// The record's key among the remote configs, and of its cache in the store.
    std::string gaKey;

    const std::string& Key() const { return gaKey; }

    virtual void LoadFromCache() = 0;
    /// Says whether the text became the record.
    virtual bool ApplyJson(const std::string& json) = 0;
    virtual Routine FetchNativeIEnum() = 0;
};

/// Keeps one remote record: the authored one, then the cached one, then each that arrives. A text that is empty,
/// damaged, of the wrong shape or too long leaves the record as it was.
template <class T>
class RemoteHolder : public RemoteHolderBase {
public:
    T value;
    /// Raised after the record was replaced.
    Event<> OnChangedEvent;
    /// Raised after a plain GET has stored a new reply.
    Event<> OnNativeRemoteChangeEvent;
    RemoteNative<T> nativeRemote;

    const T& Value() const { return value; }

    void LoadFromCache() override {
        if (gaKey.empty() || !RemoteNativeBase::IsCacheReadable(gaKey)) {
            return;
        }
        if (auto cached = PrefJson::TryLoad<T>(gaKey)) {
            value = std::move(*cached);
            OnChanged();
        }
    }

    bool ApplyJson(const std::string& json) override {
        if (json.size() > RemoteNativeBase::kMostRecordBytes) {
            Log::Warning("[RemoteHolder {}] A record of {} bytes is over the bound of {}, and is refused", gaKey,
                         json.size(), RemoteNativeBase::kMostRecordBytes);
            return false;
        }
        Log::Info("{}", json);
        auto received = gaKey.empty() || json == "{}" ? std::nullopt : TryFromJsonText<T>(json);
        if (!received) {
            return false;
        }
        value = std::move(*received);
        PrefJson::Save(value, gaKey);
        OnChanged();
        return true;
    }

    /// Tells only those who are listening when it is called.
    Routine FetchNativeIEnum() override { return nativeRemote.FetchJsonIEnum(gaKey, OnNativeRemoteChangeEvent); }
    void DebugRemoveWaitTime() { nativeRemote.RemoteNativeWait(gaKey); }

protected:
    virtual void OnChanged() { OnChangedEvent.Raise(); }
};
