/*
 * Gives the remote records their own behaviour on top of RemoteHolder. The base calls OnChanged
 * after a record is replaced, from the cache or from received text, and each override adds logging
 * or prefetching around the base call that notifies listeners. The remaining methods answer
 * questions from the current value.
 */
#include "services/remote/RemoteHolders.hpp"

#include "home/startup/DownloadAsset_GetGraphic.hpp"
#include "platform/core/Lists.hpp"
#include "platform/net/HttpTransport.hpp"
#include "platform/scene/Application.hpp"
#include "services/ServiceSettings.hpp"
#include "services/player/PlayerDataHolderScriptable.hpp"

void RemoteHolder_Gift::OnChanged() {
    RemoteHolder::OnChanged();
    Log::Info("[RemoteShow {}] allGifts count.{}", gaKey, value.allGifts.size());
}

// Looks in the current record first and, only if the level is not there, in the record stored by
// the plain GET. The first entry for a level wins. Without one, newMoveCount becomes 1 and the
// result is false, so callers must check the result before using the count.
bool RemoteHolder_Levels::TryGetRemoteLevelMove(int levelNum, int& newMoveCount) const {
    const auto find = [levelNum](const std::vector<LevelConfig_LevelData>& entries) -> const LevelConfig_LevelData* {
        const auto entry = std::ranges::find(entries, levelNum, &LevelConfig_LevelData::level);
        return entry == entries.end() ? nullptr : &*entry;
    };
    const LevelConfig_LevelData* entry = find(value.levelDatas);
    if (const LevelConfig* plain = entry ? nullptr : nativeRemote.StoredRecord(gaKey)) {
        entry = find(plain->levelDatas);
    }
    newMoveCount = entry ? entry->move : 1;
    return entry != nullptr;
}

void RemoteHolder_SmallData::PrefetchBackgroundSprites() const {
    // Finished backgrounds lose their cached picture, and running or soon starting ones are
    // fetched. One that starts later is left until a subsequent call finds it near.
    for (const SmallConfig_StartBackground& background : value.startBackgrounds) {
        if (background.FinishedShowTime()) {
            DownloadAsset_GetGraphic::RemoveCachedSprite(background.name);
        } else if (background.IsShowTime() || background.NearToShowTime()) {
            DownloadAsset_GetGraphic::PrefetchSprite(background.imageUrl, background.name);
        }
    }
}

Ref<Sprite> RemoteHolder_SmallData::GetActiveBackgroundSprite() const {
    // Works on a copy, as the filtering and sorting must not alter the record.
    std::vector<SmallConfig_StartBackground> running = value.startBackgrounds;
    std::erase_if(running, std::not_fn(&SmallConfig_StartBackground::IsShowTime));
    // The latest start comes first, and equal starts keep the record's order. If backgrounds from
    // 1 and 20 October are both running, the second is tried first and the first is used when the
    // second has no cached picture.
    std::ranges::stable_sort(running, std::greater(), &SmallConfig_StartBackground::startDate);
    for (const SmallConfig_StartBackground& background : running) {
        // One that cannot be shown has been set aside by the cache, which remembers not to fetch it again.
        if (Ref<Sprite> sprite; DownloadAsset_GetGraphic::TryGetCachedSprite(background.name, sprite)) {
            return sprite;
        }
    }
    return nullptr;
}

void RemoteHolder_SmallData::OnChanged() {
    // Done before the base call, so the prefetch has been requested by the time listeners hear of
    // the change.
    PrefetchBackgroundSprites();
    RemoteHolder::OnChanged();
}

std::string RemoteHolder_Update::GetUpdateUrl() const {
    return value.url.empty() ? ServiceSettings::StorePageUrl() : value.url;
}

void RemoteHolder_Update::CheckUrl() const {
    if (GetUpdateUrl().empty()) {
        Log::Error("ERROR: update url is NOT available");
    }
}

bool RemoteHolder_Update::IsOptionalUpdate() const {
    return NamesThisVersionOrPlayer(value.optionalList) || value.isOptional;
}

bool RemoteHolder_Update::IsForcedUpdate() const {
    const auto isInVersion = [](const std::string& fragment) {
        return Application::Version().find(fragment) != std::string::npos;
    };
    // Any one of the three is enough. The forced list needs a whole version or uid, while a
    // fragment such as "1.4" matches both "1.4.2" and "11.4".
    return NamesThisVersionOrPlayer(value.forcedList) || std::ranges::any_of(value.forcedContainsList, isInVersion) ||
           value.isForced;
}

void RemoteHolder_Update::OnChanged() {
    RemoteHolder::OnChanged();
    Log::Info("[RemoteShow {}]  isOptional.{}", gaKey, value.isOptional ? "True" : "False");
    Log::Info("[RemoteShow {}]  isForced.{}", gaKey, value.isForced ? "True" : "False");
    // The query part of the address is kept out of the log.
    Log::Info("[RemoteShow {}]  url.{}", gaKey, WithoutQuery(value.url));
    CheckUrl();
}

bool RemoteHolder_Update::NamesThisVersionOrPlayer(const std::vector<std::string>& list) const {
    return Lists::Contains(list, Application::Version()) || Lists::Contains(list, playerDataHolder->GetPlayerUid());
}
