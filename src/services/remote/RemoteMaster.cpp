/*
 * Keeps a list of remote holders supplied with JSON. At start each holder is loaded from its cache
 * and gets its own fetch routine. Start-up and the update event both lead to RefreshAll, which
 * passes the holders one by one to Refresh and counts those that took their value.
 */
#include "services/remote/RemoteMaster.hpp"

#include "platform/vendors/GameAnalytics.hpp"
#include "services/remote/RemoteHolder.hpp"

namespace {

bool Refresh(RemoteHolderBase& holder) {
    Log::Info("[RemoteMaster] RemoteKey to Apply {}", holder.Key());
    if (holder.Key().empty()) {
        return false;
    }
    const std::string json = GameAnalytics::GetRemoteConfigsValueAsString(holder.Key(), "");
    Log::Info("[RemoteMaster] GetRemote {} json.{}", holder.Key(), json);
    return holder.ApplyJson(json);
}

}  // namespace

void RemoteMaster::RefreshAll() {
    Log::Info("[RemoteMaster] ShowContent json.{}", GameAnalytics::GetRemoteConfigsContentAsString());
    int applied = 0;
    for (const auto& holder : remotes) {
        if (holder && Refresh(*holder)) {
            ++applied;
        }
    }
    Log::Info("[RemoteMaster] Applied {} remote config(s).", applied);
}

void RemoteMaster::HandleEnabled() {
    GameAnalytics::OnRemoteConfigsUpdatedEvent().Add(*this, &RemoteMaster::OnRemoteConfigsUpdated);
}

void RemoteMaster::HandleStarted() {
    for (const auto& holder : remotes) {
        if (holder) {
            holder->LoadFromCache();
            StartRoutine(holder->FetchNativeIEnum());
        }
    }
    // The caches are loaded before this, so a remote value is applied over a cached record and not
    // the reverse. Configs that were ready before the event was subscribed to are picked up here;
    // later ones come through OnRemoteConfigsUpdated.
    if (GameAnalytics::IsRemoteConfigsReady()) {
        RefreshAll();
    } else {
        Log::Info("[RemoteMaster] Waiting for GA Remote Configs…");
    }
}

void RemoteMaster::HandleDisabled() {
    GameAnalytics::OnRemoteConfigsUpdatedEvent().Remove(*this, &RemoteMaster::OnRemoteConfigsUpdated);
}

void RemoteMaster::OnRemoteConfigsUpdated() {
    if (GameAnalytics::IsRemoteConfigsReady()) {
        RefreshAll();
    }
}
